/*
 * Plays a scripted opening in which three pirates carry in their things, then hands over to the
 * pumping bars. isCutsceneEnd is the gate: Opening raises it, OnFull3 lowers it, and OnUpdate and
 * Hint act only while it is up. The bars drive the pirates' animators, with a speed of 1 on a step
 * and -1 on the way back or at the end. The walks start tweens without awaiting them and wait a
 * matching time instead, so a tween's length and the wait beside it must change together.
 */
#include "game/minigames/action/pumping/MiniGame20Controller.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/ui/UiEvents.h"
#include "framework/core/PauseManager.h"
#include "game/ProjectScripts/Map/UpdateProgress.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

namespace Torvik {
namespace {

constexpr float kMinHintGap = 3, kMaxHintGap = 6;
constexpr const char* kIdle = "pirat Beliy idel001";
constexpr const char* kWalk = "pirat Beliy pohodka";

/// Cross-fades over so many seconds of the clip that plays now.
void CrossFadeFor(Handle<Animator> animator, const char* state, float seconds) {
  // The division turns seconds into a share of the clip: 0.2 seconds over a clip of 2 seconds
  // becomes 0.1. A clip of no length gives 0, which spares the division by zero.
  const float length = animator->Current().length;
  animator->CrossFade(state, length > 0 ? seconds / length : 0);
}

// Zero seconds makes the turn immediate; the walks use 0 and 180 degrees to face a pirate one way
// or the other.
Tween Turn(Handle<Object> holder, float y) { return Rotate(holder, {0, y, 0}, 0); }

}  // namespace

void MiniGame20Controller::Describe(Schema<MiniGame20Controller>& schema) {
  using Self = MiniGame20Controller;
  schema.Extends<PumpingBars>()
      .Field("swayHolder", &Self::swayHolder)
      .Field("man1Path", &Self::man1Path)
      .Field("man2Path", &Self::man2Path)
      .Field("man3Path", &Self::man3Path)
      .Field("pirateHolder1", &Self::pirateHolder1)
      .Field("pirateHolder2", &Self::pirateHolder2)
      .Field("pirateHolder3", &Self::pirateHolder3)
      .Field("pirate1", &Self::pirate1)
      .Field("pirate2", &Self::pirate2)
      .Field("pirate3", &Self::pirate3)
      .Field("meha", &Self::meha)
      .Field("mehaAnimator", &Self::mehaAnimator)
      .Field("mehaWind", &Self::mehaWind)
      .Field("woodStand", &Self::woodStand)
      .Field("barrelStand", &Self::barrelStand)
      .Field("fluidBoiling", &Self::fluidBoiling)
      .Field("smokeBarrelStand", &Self::smokeBarrelStand)
      .Field("fireStand", &Self::fireStand)
      .Field("fogSpeed", &Self::fogSpeed)
      .Field("progressBar", &Self::progressBar)
      .Field("hint", &Self::hint)
      .Operation("CampfireEvent", &Self::CampfireEvent)
      .Operation("BarrelOnStandEvent", &Self::BarrelOnStandEvent)
      .Operation("MehaOnFloorEvent", &Self::MehaOnFloorEvent)
      .Operation("MehaParticle", &Self::MehaParticle)
      .Operation("Sway", &Self::Sway);
}

void MiniGame20Controller::OnStart() {
  // The path and fire sizes follow from the fixed indexes used below, such as man2Path.at(2) in
  // BarrelOnStandEvent and fireStand.at(2) in OnBack3. A shortfall is logged and the start goes
  // on.
  if (man1Path.size() < 2 || man2Path.size() < 3 || man3Path.size() < 3 || fireStand.size() < 3 ||
      smokeBarrelStand.size() < 2) {
    Log::Error("{}: the paths need 2, 3 and 3 points, the fires 3 and the smoke 2", object().name());
  }
  MyUtilClass::SetSortingLayerToBody(&pirate2->object(), SortingLayer::Tumka);
  progressBar->SetActive(false);
  isBarBusy = false;
  isCutsceneEnd = false;
  Run(Opening());
  ResetBars();
  mehaWind->Stop();
}

void MiniGame20Controller::OnUpdate() {
  if (!isCutsceneEnd || PauseManager::IsPaused()) return;
  // A release on a button is the button's.
  const std::optional<int> finger = Input::PointerFinger();
  if (Input::PointerWentUp() && !(finger && UiEvents::Took(*finger))) {
    hint->SetActive(false);
    AddTap();
  } else {
    // Reached on frames without a tap, those with a release taken by a button included.
    Drain(Time::Delta());
  }
}

void MiniGame20Controller::SetSpeed(Handle<Animator> pirate, const char* parameter, float& field, float speed) {
  field = speed;
  pirate->SetFloat(parameter, speed);
}

// The bars don't follow the pirates' numbers: bar 1 works pirate3, bar 2 pirate1 and bar 3
// pirate2. The bellows' animator, held at speed 0 by MehaOnFloorEvent, starts to run here.
void MiniGame20Controller::OnStep1(float /*value*/) {
  SetSpeed(pirate3, "mg20speedMeha", speedMeha, 1);
  mehaAnimator->speed = 1;
}

void MiniGame20Controller::OnStep2(float /*value*/) { SetSpeed(pirate1, "mg20speedRedHat", speedRedHat, 1); }

void MiniGame20Controller::OnStep3(float /*value*/) { SetSpeed(pirate2, "mg20speedBoots", speedBoots, 1); }

void MiniGame20Controller::OnBack2() {
  SetSpeed(pirate1, "mg20speedRedHat", speedRedHat, -1);
  // Undoes OnFull1, which lit this fire; OnBack3 does the same for OnFull2. The fire at index 0,
  // lit by Campfire, burns on.
  fireStand.at(1)->SetActive(false);
}

void MiniGame20Controller::OnBack3() {
  SetSpeed(pirate2, "mg20speedBoots", speedBoots, -1);
  fireStand.at(2)->SetActive(false);
}

void MiniGame20Controller::OnFull3() {
  // Lowered first, so that no further tap or drain reaches the bars while the end plays.
  isCutsceneEnd = false;
  // Nothing follows this game but the map, so winning it is what opens the next point.
  if (const Handle<UpdateProgress> progress = object().Get<UpdateProgress>()) progress->Raise();
  Run(Smoke());
  Run(End());
}

Routine MiniGame20Controller::Opening() {
  Sound("tb-107").Polish("tb-175").Play();
  // Run doesn't wait, so the walks overlap: the second starts at 4 seconds, the third at 4.5, and
  // the bar shows at 8.5.
  Run(Pirate1Walk());
  co_await Seconds(4);
  Run(Pirate2Walk());
  co_await Seconds(0.5F);
  Run(Pirate3Walk());
  co_await Seconds(4);
  progressBar->SetActive(true);
  fluidBoiling->Play("boiling");
  const Line tap = Sound("tb-108").Polish("tb-176");
  co_await Seconds(static_cast<float>(tap.Play()) + 0.5F);
  // Must be up before Hint starts, which would otherwise return on its first pass.
  isCutsceneEnd = true;
  hint->SetActive(true);
  Run(Hint());
}

Routine MiniGame20Controller::Pirate1Walk() {
  co_await NextFrame();
  pirate1->Play("pirat Beliy s brevna002");
  pirateHolder1->SetLocalScale(0.2F);
  Move(pirateHolder1, man1Path.at(0), 1).Eased(Ease::Linear);
  co_await Seconds(1);
  Scale(pirateHolder1, 0.22F, 1.5F).Eased(Ease::Linear);
  Move(pirateHolder1, man1Path.at(1), 1.5F).Eased(Ease::Linear);
  co_await Seconds(1.5F);
  CrossFadeFor(pirate1, "pirat Beliy s brevna001", 0.1F);
}

Routine MiniGame20Controller::Pirate2Walk() {
  co_await NextFrame();
  Turn(pirateHolder2, 0);
  CrossFadeFor(pirate2, kWalk, 0.15F);
  Scale(pirateHolder2, 0.23F, 1).Eased(Ease::Linear);
  Move(pirateHolder2, man2Path.at(0), 1).Eased(Ease::Linear);
  co_await Seconds(1);
  Turn(pirateHolder2, 180);
  pirate2->Play("pirat Beliy s botchkoy001");
  Scale(pirateHolder2, 0.22F, 2).Eased(Ease::Linear);
  Move(pirateHolder2, man2Path.at(1), 2).Eased(Ease::Linear);
  co_await Seconds(2);
  CrossFadeFor(pirate2, "pirat Beliy s botchkoy002", 0.15F);
}

Routine MiniGame20Controller::Pirate3Walk() {
  co_await NextFrame();
  Turn(pirateHolder3, 180);
  CrossFadeFor(pirate3, kWalk, 0.15F);
  Scale(pirateHolder3, 0.23F, 1).Eased(Ease::Linear);
  Move(pirateHolder3, man3Path.at(0), 0.7F).Eased(Ease::Linear);
  co_await Seconds(0.7F);
  Move(pirateHolder3, man3Path.at(1), 0.8F).Eased(Ease::Linear);
  co_await Seconds(0.8F);
  Turn(pirateHolder3, 0);
  pirate3->Play("pirat Beliy s meha001");
  Move(pirateHolder3, man3Path.at(0), 1).Eased(Ease::Linear);
  co_await Seconds(1);
  Scale(pirateHolder3, 0.22F, 1).Eased(Ease::Linear);
  Move(pirateHolder3, man3Path.at(2), 0.8F).Eased(Ease::Linear);
  co_await Seconds(0.8F);
  CrossFadeFor(pirate3, "pirat Beliy s meha002", 0.2F);
  co_await Seconds(0.85F);
  CrossFadeFor(pirate3, kIdle, 0.2F);
}

void MiniGame20Controller::CampfireEvent() { Run(Campfire()); }

Routine MiniGame20Controller::Campfire() {
  co_await NextFrame();
  woodStand->SetActive(true);
  CrossFadeFor(pirate1, "pirat Beliy spichka", 0.2F);
  co_await Seconds(1.75F);
  fireStand.at(0)->SetActive(true);
  Sound("fire_mg20").Loop(0.3F);
  for (const Handle<SpriteRenderer>& sprite : woodStand->AllBeneath<SpriteRenderer>()) {
    Tint(sprite, Color::Black(), 1.5F);
  }
  CrossFadeFor(pirate1, kIdle, 0.2F);
}

void MiniGame20Controller::BarrelOnStandEvent() {
  barrelStand->SetActive(true);
  CrossFadeFor(pirate2, kWalk, 0.15F);
  // Idling starts when the move completes, so that he doesn't keep stepping on the spot.
  Move(pirateHolder2, man2Path.at(2), 0.5F).Eased(Ease::Linear).OnComplete({this, [this] {
                                                                              CrossFadeFor(pirate2, kIdle, 0.15F);
                                                                            }});
}

void MiniGame20Controller::MehaOnFloorEvent() {
  meha->SetActive(true);
  mehaAnimator->speed = 0;
}

void MiniGame20Controller::MehaParticle() {
  mehaWind->Play();
  Sound("pump").Play();
}

Routine MiniGame20Controller::Hint() {
  while (true) {
    const float gap = Random::Range(kMinHintGap, kMaxHintGap);
    // The flag is looked at between lines, so a win during the wait below takes effect on the next
    // pass. That wait covers the line and the gap: a line of 2 seconds with a gap of 4 brings the
    // next after 6.
    if (!isCutsceneEnd) co_return;
    const Line hint = Sound("tb-56").Polish("tb-124");
    co_await Seconds(gap + static_cast<float>(hint.Play()));
  }
}

Routine MiniGame20Controller::Smoke() {
  co_await NextFrame();
  smokeBarrelStand.at(0)->object().SetActive(true);
  // Smoke grows from 0 to 1 at fogSpeed per second, which takes 2 seconds at 0.5. The cap makes
  // pace end on exactly 1, and testing it after the emitters are set gives them that last value.
  // fogSpeed has to be above 0 for the loop to end.
  float pace = 0;
  while (true) {
    for (const Handle<ParticleEmitter>& smoke : smokeBarrelStand) smoke->pace = pace;
    if (pace >= 1) co_return;
    co_await NextFrame();
    pace = std::min(1.F, pace + Time::Delta() * fogSpeed);
  }
}

Routine MiniGame20Controller::End() {
  mehaWind->Stop();
  mehaAnimator->SetEnabled(false);
  SetSpeed(pirate1, "mg20speedRedHat", speedRedHat, -1);
  SetSpeed(pirate2, "mg20speedBoots", speedBoots, -1);
  SetSpeed(pirate3, "mg20speedMeha", speedMeha, -1);
  co_await NextFrame();
  for (const Handle<Animator>& pirate : {pirate1, pirate2, pirate3})
    CrossFadeFor(pirate, "pirat Beliy radurtca", 0.25F);
  Sound("vaporFromBarrel").Play();
  co_await Seconds(CrewCheer());
  const Line done = Sound("tb-109").Polish("tb-177_game");
  co_await Seconds(static_cast<float>(done.Play()) + 0.5F);
  SwitchTo(Scenes::MapScene);
}

Routine MiniGame20Controller::Sway() {
  while (true) {
    // Awaiting each tween makes the two moves take turns, 13 seconds for a full round between
    // heights 9.5 and 8. InOutSine slows at both ends, so the change of direction has no jolt.
    co_await Move(swayHolder, {0, 9.5F, 0}, 6.5F).Eased(Ease::InOutSine);
    co_await Move(swayHolder, {0, 8, 0}, 6.5F).Eased(Ease::InOutSine);
  }
}

REGISTER_COMPONENT(MiniGame20Controller);

}  // namespace Torvik
