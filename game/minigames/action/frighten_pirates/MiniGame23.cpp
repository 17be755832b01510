/*
 * Drives the boo game from its first frame to the change of scene. A click on the boo button stops
 * the scroll and the ghost sailors, frightens the pirates in reach and sets a delayed call that
 * starts everything again a second later. MoneyController raises stageFinish as coins are
 * collected; the first raise runs FirstStage and the second runs End. Pirates ask for isBoo each
 * frame to choose their speed, so that flag, the scroll speed and the sailors' StopBool have to
 * change together.
 */
#include "game/minigames/action/frighten_pirates/MiniGame23.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/Motions.h"
#include "game/minigames/action/boo/ButtonBoo.h"
#include "game/minigames/action/frighten_pirates/MoneyController.h"
#include "game/minigames/action/frighten_pirates/WalkPirateController.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"
#include "game/toolkit/scenekit/ParallaxScrollingBackground.h"

namespace FrightenPirates {
namespace {

constexpr float kBooSeconds = 1;
// Indexed by a sailor's place in whitePeople; one past the third keeps the layer he already has.
constexpr std::array kWhiteLayers{SortingLayer::Tumka, SortingLayer::UpRacoon, SortingLayer::Tumka};

float& ScrollSpeed() { return ParallaxScrollingBackground::Instance()->scrollSpeed; }

}  // namespace

void MiniGame23::Describe(Schema<MiniGame23>& schema) {
  using Self = MiniGame23;
  schema.Field("tolbo", &Self::tolbo)
      .Field("whitePeople", &Self::whitePeople)
      .Field("secondPirate", &Self::secondPirate)
      .Field("thirdPirate", &Self::thirdPirate)
      .Field("positionSecondPirate", &Self::positionSecondPirate)
      .Field("positionThirdPirate", &Self::positionThirdPirate)
      .Field("timeMovePirates", &Self::timeMovePirates)
      .Field("pirateController", &Self::pirateController)
      .Field("moneyController", &Self::moneyController)
      .Field("buttonBoo", &Self::buttonBoo)
      .Field("smokeTolbo", &Self::smokeTolbo)
      .Field("smokeAfterTolbo", &Self::smokeAfterTolbo)
      .Field("circleDistance", &Self::circleDistance)
      .Operation("SetIsBoo", &Self::SetIsBoo);
}

Handle<MiniGame23> MiniGame23::Instance() { return World::Find<MiniGame23>(Inactive::Include); }

void MiniGame23::OnCreate() {
  for (std::size_t sailor = 0; sailor < whitePeople.size(); ++sailor) {
    whitePeople[sailor]->SetBool("WalkWithBarrelBool", true);
    if (sailor < kWhiteLayers.size()) {
      MyUtilClass::SetSortingLayerToBody(whitePeople[sailor]->object(), kWhiteLayers.at(sailor));
    }
  }
}

void MiniGame23::OnStart() {
  // Read once, before the boo handler is added. Read at the boo itself, it would be zero whenever
  // a second boo came within the first one's second, and the ground would never move again.
  speedParallax = ScrollSpeed();
  tolbo->SetBool("SpecRunBool", true);
  MyUtilClass::SetSortingLayerToBody(tolbo->object(), SortingLayer::Tumka);
  ButtonBoo::onClickBoo().Add({this, &MiniGame23::TolboFrightens});
  MoneyController::stageFinish().Add({this, &MiniGame23::FullingProgress});
  Voice("tb-113").Polish("tb-181").Play();
}

void MiniGame23::OnDisable() {
  ButtonBoo::onClickBoo().Remove({this, &MiniGame23::TolboFrightens});
  MoneyController::stageFinish().Remove({this, &MiniGame23::FullingProgress});
}

void MiniGame23::TolboFrightens() {
  isBoo = true;
  Sound("frightenTolbo" + std::to_string(Random::Int(1, 6))).Play();
  ScrollSpeed() = 0;
  tolbo->SetTrigger("FrightenTrigg");
  pirateController->Frightens();
  StopWhitePeople();
  // A boo during another boo drops the pending call first, so the world stands still for a full
  // second after the latest click. Without this the earlier call would set it going too soon.
  CancelCall("SetIsBoo");
  CallAfter(kBooSeconds, "SetIsBoo");
}

void MiniGame23::SetIsBoo() {
  WalkWhitePeople();
  ScrollSpeed() = speedParallax;
  isBoo = false;
}

void MiniGame23::SetWhitePeople(bool stopped) const {
  // Only the first countWhitePeople entries obey, one at the start, so sailors who have yet to
  // join are left alone. The second bound keeps the count from running past the list.
  for (int sailor = 0; sailor < countWhitePeople && sailor < static_cast<int>(whitePeople.size()); ++sailor) {
    whitePeople.at(sailor)->SetBool("StopBool", stopped);
  }
}

void MiniGame23::StopWhitePeople() const { SetWhitePeople(true); }
void MiniGame23::WalkWhitePeople() const { SetWhitePeople(false); }

void MiniGame23::FullingProgress() {
  ++countFullingProgress;
  // Raises are counted here, not coins: with ten coins needed, the fifth coin makes this 1 and the
  // tenth makes it 2.
  if (countFullingProgress == 1) Run(FirstStage());
  if (countFullingProgress == 2) Run(End());
}

void MiniGame23::Join(Handle<Object> sailor, Handle<Object> place) const {
  // Both callers wait the same timeMovePirates before they raise countWhitePeople, so a sailor is
  // counted when his walk is due to end.
  Move(sailor, place->position(), timeMovePirates).Eased(Ease::Linear);
}

// With two to carry the load, Tumka's boo reaches farther.
Routine MiniGame23::FirstStage() {
  Join(secondPirate, positionSecondPirate);
  co_await Seconds(timeMovePirates);
  ++countWhitePeople;
  // Worked out once, before the loop changes smokeTolbo: an area of 3 by 1 gives 5 by 1 for both
  // clouds. Inside the loop the second cloud would be widened twice.
  const Vec2 cloud = smokeTolbo->area + Vec2(2, 0);
  for (const Handle<ParticleEmitter>& smoke : {smokeTolbo, smokeAfterTolbo}) smoke->area = cloud;
  // The ring that is seen and the reach that is measured are set apart from each other, so a
  // change to one number calls for a change to the other. The list needs at least two entries, as
  // at() throws otherwise.
  circleDistance.at(0)->size = 5.9F;
  circleDistance.at(1)->radius = 2.76F;
}

// The boo is over for good: neither its second nor a late shout may set the world going again.
Routine MiniGame23::End() {
  // The raise that leads here comes from inside a coin's own OnComplete. The wait lets that coin
  // get to its Destroy before GameIsFinish calls on the coins that are left.
  co_await NextFrame();
  ButtonBoo::onClickBoo().Remove({this, &MiniGame23::TolboFrightens});
  CancelCall("SetIsBoo");
  isBoo = false;
  moneyController->GameIsFinish();
  pirateController->StopActive();
  pirateController->SetStop(true);
  buttonBoo->MoveBack();
  StopWhitePeople();
  ScrollSpeed() = 0;
  tolbo->SetBool("SpecRunBool", false);
  Join(thirdPirate, positionThirdPirate);
  co_await Seconds(timeMovePirates);
  ++countWhitePeople;
  // The earlier call passed over the third sailor, who was not counted yet; this one brings him to
  // a stand as well.
  StopWhitePeople();
  co_await Seconds(2);
  const MoneyController& money = *moneyController;
  // PhraseEnds is a moment on the same clock as Time::Now, so the wait is over at once if the coin
  // phrase has ended, and otherwise keeps the closing line from talking over it.
  co_await Until([&money] { return money.PhraseEnds() <= Time::Now(); });
  tolbo->SetBool("TalkBool", true);
  co_await SayWhole(Voice("tb-117").Polish("tb-185"));
  tolbo->SetBool("TalkBool", false);
  SwitchTo(Scenes::Scene90);
}

REGISTER_COMPONENT_AS(MiniGame23, "mini_game23.MiniGame23");

}  // namespace FrightenPirates
