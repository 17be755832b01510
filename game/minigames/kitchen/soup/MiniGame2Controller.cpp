/*
 * Runs the soup game as a chain of stages. A `Stage_n_0` method moves the camera or lets Mary
 * speak, and a callback then sets `current_stage` or activates the station the player works at.
 * When its work is done the station calls `NextStage`, which uses `current_stage` to find what
 * follows. Stage 4 repeats for each vegetable until `countFood` are cut. `CuttingBoardHaveProduct`
 * is shared with `ManagerFood` and tells both whether the board is taken.
 */
#include "game/minigames/kitchen/soup/MiniGame2Controller.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "framework/ads/AdsManager.h"
#include "framework/audio/AudioController.h"
#include "game/minigames/kitchen/ingredients/Salt.h"
#include "game/minigames/kitchen/soup/Basket.h"
#include "game/minigames/kitchen/soup/ManagerFood.h"
#include "game/minigames/kitchen/stirring/Ladle.h"
#include "game/minigames/kitchen/tap/Plate_tab.h"
#include "game/minigames/kitchen/water/WaterDispenser.h"
#include "game/minigames/kitchen/water/water_Cotel.h"
#include "game/toolkit/scenekit/EyesAdjuster.h"

REGISTER_COMPONENT(MiniGame2Controller);

namespace {

// Handed to the stations whose `Activated` takes a difficulty; true selects their easy branch.
constexpr bool kEasy = true;

}  // namespace

void MiniGame2Controller::Describe(Schema<MiniGame2Controller>& schema) {
  schema.Extends<KitchenController>()
      .Field("timeToMoveCamera", &MiniGame2Controller::timeMoveCamera)
      .Field("waterDispenserMiniGame2", &MiniGame2Controller::waterDispenserMiniGame2)
      .Field("waterCotelScriptsInBucket", &MiniGame2Controller::waterCotelScriptsInBucket)
      .Field("plate", &MiniGame2Controller::plate)
      .Field("managerFood", &MiniGame2Controller::managerFood)
      .Field("basketFinish", &MiniGame2Controller::basketFinish)
      .Field("salt", &MiniGame2Controller::salt)
      .Field("pepper", &MiniGame2Controller::pepper)
      .Field("ladle", &MiniGame2Controller::ladle)
      .Field("eyes", &MiniGame2Controller::eyes)
      .Field("eyesPoint", &MiniGame2Controller::eyesPoint)
      .Field("glowFood", &MiniGame2Controller::glowFood)
      .Field("water", &MiniGame2Controller::water)
      .Field("waterInBowlerOff", &MiniGame2Controller::waterInBowlerOff)
      .Field("particleSteam", &MiniGame2Controller::particleSteam)
      .Field("foodInBowler", &MiniGame2Controller::foodInBowler)
      .Field("weaponsRacoon", &MiniGame2Controller::weaponsRacoon)
      .Field("racoonArm", &MiniGame2Controller::racoonArm)
      .Field("explosionObject", &MiniGame2Controller::explosionObject)
      .Field("explosionSoundFx", &MiniGame2Controller::explosionSoundFx)
      .Field("workstation2", &MiniGame2Controller::workstation2)
      .Field("workstation3", &MiniGame2Controller::workstation3)
      .Field("workstationFinish", &MiniGame2Controller::workstationFinish)
      .Field("orthoSizeFinishWorkstation", &MiniGame2Controller::orthoSizeFinishWorkstation)
      .Field("countFood", &MiniGame2Controller::countFood)
      .Operation("Stage_2_0", &MiniGame2Controller::Stage_2_0)
      .Operation("Stage_3_0", &MiniGame2Controller::Stage_3_0)
      .Operation("Stage_4_0", &MiniGame2Controller::Stage_4_0)
      .Operation("Stage_5_0", &MiniGame2Controller::Stage_5_0)
      .Operation("Stage_6_0", &MiniGame2Controller::Stage_6_0)
      .Operation("Stage_7_0", &MiniGame2Controller::Stage_7_0)
      .Operation("Stage_8_0", &MiniGame2Controller::Stage_8_0)
      .Operation("Stage_9_0", &MiniGame2Controller::Stage_9_0);
}

Handle<MiniGame2Controller> MiniGame2Controller::instance() { return World::Find<MiniGame2Controller>(); }

void MiniGame2Controller::OnStart() {
  CallAfter(1, {this, &MiniGame2Controller::Stage_0});
  AudioController::PlayMusic("Loop_4_song");
  // Read before the first camera move, as `Stage_2_0` returns to this size after the close view of
  // the dispenser.
  startOrthoSize = Camera::Main()->size;
}

// Goes by the stage that has just ended. Several stages set `current_stage` late: during the
// camera move of `Stage_6_0` it is still `stage_5`, and a second call then would start `Stage_6_0`
// again. A station should therefore report once. Before `stage_1` a call does nothing.
void MiniGame2Controller::NextStage() {
  switch (current_stage) {
    case Stages::stage_1:
      return Stage_2_0();
    case Stages::stage_2:
      return Stage_3_0();
    case Stages::stage_3:
      return Stage_4_0();
    case Stages::stage_4:
      return CountVegetable();
    case Stages::stage_5:
      return Stage_6_0();
    case Stages::stage_6:
      return Stage_7_0();
    case Stages::stage_7:
      return Stage_8_0();
    case Stages::stage_8:
      return Stage_9_0();
    case Stages::stage_9:
      return Stage_10_0();
    default:
      return;
  }
}

void MiniGame2Controller::PlaySound(const std::string& sound) {
  // Stores the new key and stops the old one in one step, so two of these lines don't overlap.
  AudioController::StopSound(std::exchange(tmpSound, sound));
  Voice(sound).Play();
}

void MiniGame2Controller::Hit(const std::string& nameTrigger, const std::string& audioName, bool first) {
  if (first) return;
  RepeatingTalk(audioName);
  // The trigger name is copied into the callback, because the reference may be gone a second
  // later.
  After(1, {this, [this, nameTrigger] { mama_racoon->SetTrigger(nameTrigger); }});
}

void MiniGame2Controller::Open(const Line& line, Callback<> next, float extra) {
  // Remembered so that a later `PlaySound` can stop this opening line.
  tmpSound = line.key();
  OpenWithLaugh(line, std::move(next), extra);
}

// The water

void MiniGame2Controller::Stage_0() { Open(MarySays(24), {this, &MiniGame2Controller::Stage_1_0}); }

void MiniGame2Controller::Stage_1_0() {
  current_stage = Stages::stage_1;
  TalkThen(MarySays(25), {this, &MiniGame2Controller::stageOne});
}

void MiniGame2Controller::stageOne() {
  // The banner stays hidden during the close view and comes back in `AskToPour`.
  AdsManager::HideSmallBanner();
  CameraTo(workstation2).OnComplete({this, [this] { waterDispenserMiniGame2->Activated(); }});
}

void MiniGame2Controller::Stage_2_0() {
  CameraTo({0, -0.22F}, startOrthoSize).OnComplete({this, &MiniGame2Controller::AskToPour});
}

void MiniGame2Controller::AskToPour() {
  AdsManager::ShowSmallBanner(BannerPosition::BottomLeft);
  eyes->SetTarget(water);
  // The stage is set before the line, but the bucket reacts only after it, so `NextStage` already
  // finds `stage_2` when the pouring is done.
  current_stage = Stages::stage_2;
  TalkThen(MarySays(33), {this, [this] { waterCotelScriptsInBucket->Activated(kEasy); }});
}

// The fire

void MiniGame2Controller::Stage_3_0() {
  eyes->SetTarget(eyesPoint);
  TalkThen(MarySays(36), {this, &MiniGame2Controller::Stage_3_1});
}

void MiniGame2Controller::Stage_3_1() {
  current_stage = Stages::stage_3;
  plate->Activated();
}

// The vegetables

void MiniGame2Controller::Stage_4_0() { Open(MarySays(38), {this, &MiniGame2Controller::Stage_4_1}, 0.001F); }

// Entered for each vegetable: first after the opening line, then from `CountVegetable`. The handle
// is kept so that the prompts can be stopped there.
void MiniGame2Controller::Stage_4_1() {
  current_stage = Stages::stage_4;
  managerFood->Active();
  foodPrompt = Run(RepeatingStage4());
}

// Asks up to three times, and then sends a vegetable itself. With a line of 2 s, an idle player
// hears it at 0, 7 and 14 s, and the vegetable goes at 21 s.
Routine MiniGame2Controller::RepeatingStage4() {
  constexpr int kPrompts = 3;
  constexpr double kPatience = 5;
  for (int asked = 0; asked < kPrompts && !CuttingBoardHaveProduct; ++asked) {
    PulseGlow(glowFood);
    co_await Seconds(Talk(MarySays(40)));
    // `since` is taken when the wait begins, after the line, so the five seconds don't include
    // Mary's talking. A vegetable on the board ends the wait at once.
    co_await Until([this, since = Time::Now()] { return CuttingBoardHaveProduct || Time::Now() - since > kPatience; });
  }
  // Checked again, since the loop also ends when the player has chosen.
  if (!CuttingBoardHaveProduct) managerFood->RandomFood();
}

void MiniGame2Controller::CountVegetable() {
  foodPrompt.Stop();
  eyes->SetTarget(eyesPoint);
  // Counts finished vegetables, not taps. With `countFood` 3, the first two calls lead back to
  // `Stage_4_1` and the third opens `Stage_5_0`. That last time the board stays marked as taken,
  // so `ManagerFood` sends nothing more.
  if (++stage_4_count >= countFood) {
    Stage_5_0();
    return;
  }
  Talk(MarySays(51));
  // Frees the board for `ManagerFood`; without this neither a tap nor the prompts of the next
  // round would have any effect.
  CuttingBoardHaveProduct = false;
  CallAfter(2.5F, {this, &MiniGame2Controller::Stage_4_1});
}

void MiniGame2Controller::Stage_5_0() {
  weaponsRacoon->order = 15;
  current_stage = Stages::stage_5;
  TalkThen(MarySays(52), {this, &MiniGame2Controller::Stage_5_1}, 0.1F);
}

void MiniGame2Controller::Stage_5_1() {
  // The still picture gives way in the same step in which the boiling clip and the steam start.
  waterInBowlerOff->SetEnabled(false);
  water->Play("boiling");
  particleSteam->object().SetActive(true);
  particleSteam->Play();
  basketFinish->Activated(kEasy);
  // The collider is what a tap or an overlap finds; `Basket::Empty` turns it off again.
  basketFinish->object().Get<Collider>()->SetEnabled(true);
}

// Salt, pepper and the ladle

void MiniGame2Controller::Stage_6_0() {
  After(1, {this, [this] { foodInBowler->SetActive(true); }});  // No talk cancels a tween.
  AdsManager::HideSmallBanner();
  // The salt becomes active, and `stage_6` begins, only when the camera has arrived.
  const auto askForSalt = [this] {
    current_stage = Stages::stage_6;
    salt->Activated(kEasy);
  };
  CameraTo(workstation3).OnComplete({this, askForSalt});
}

// Follows the salt without a camera move or a line, so the stage can be set at once.
void MiniGame2Controller::Stage_7_0() {
  current_stage = Stages::stage_7;
  pepper->Activated(kEasy);
}

void MiniGame2Controller::Stage_8_0() {
  current_stage = Stages::stage_8;
  ladle->Activated(kEasy);
}

// The secret ingredient

void MiniGame2Controller::Stage_9_0() {
  // Mary shifts for `timeMoveCamera` seconds while the camera travels; neither waits for the
  // other.
  MoveBy(mama_racoon, {2, 0}, timeMoveCamera);
  CameraTo(workstationFinish, orthoSizeFinishWorkstation).OnComplete({this, &MiniGame2Controller::AnnounceSecret});
}

void MiniGame2Controller::AnnounceSecret() {
  current_stage = Stages::stage_9;
  particleSteam->Stop();
  TalkThen(MarySays(69), {this, &MiniGame2Controller::Stage_9_1});
}

// Starts the throw but not the next stage: `AnimationRacoon::ThrowGrass` calls `NextStage` when
// the grass has landed.
void MiniGame2Controller::Stage_9_1() {
  racoonArm->order = 16;
  mama_racoon->SetTrigger("throw");
  Sound("Dostart_iz_meshka_listor").Play();
}

void MiniGame2Controller::Stage_10_0() {
  Sound(explosionSoundFx).Play();
  explosionObject->SetActive(true);
  // Leaves the explosion two seconds before Mary speaks.
  CallAfter(2, {this, &MiniGame2Controller::Finish});
}

void MiniGame2Controller::Finish() {
  // The time passed along is the laugh's length plus a short gap: a laugh of 1.5 s gives 1.7.
  TalkThen(MarySays(70), {this, &MiniGame2Controller::StartNextScene}, MarysLaugh().Length() + 0.2F);
}

void MiniGame2Controller::StartNextScene() {
  SwitchTo(Scenes::Scene12);
  AdsManager::ShowSmallBanner(BannerPosition::Undefined);
}
