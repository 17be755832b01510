/*
 * Plays a small kitchen scene, written as YAML in the fixture, and checks how talk, praise, hints
 * and stage advances behave as time is stepped. The scene's Game object carries a controller that
 * counts its advances, so tests read progress from that count and from the sounds heard. Begin has
 * to run first in each test, since it loads the scene and fills the handle to the controller.
 */
#include <set>

#include "framework/audio/AudioController.h"
#include "game/minigames/kitchen/ingredients/Movement.h"
#include "game/minigames/kitchen/ingredients/Pepper.h"
#include "game/toolkit/scenekit/MyUtilClass.h"
#include "tests/support/GameTest.h"

namespace {

// The override only counts, so a finished line or station leaves the scene as it is and a test can
// assert exactly how many advances were asked for.
class CountingKitchen : public KitchenController {
 public:
  void NextStage() override { ++advances; }

  int advances = 0;
};

REGISTER_COMPONENT(CountingKitchen);

class KitchenControllerTest : public GameTest {
 protected:
  void Begin() {
    StartWith(R"(
objects:
  Mary: {use: cast/mary}
  Game: {CountingKitchen: {mama_racoon: Mary}}
  Pot: {at: [3, 0], tag: bowler, Collider: {box: [2, 2]}}
  OverPot: {at: [3, 2]}
  Salt:
    at: [-3, 0]
    Collider: {box: [1, 1]}
    ParticleEmitter: {burst: 5, sprites: props/particles#dot}
    Salt:
      {needCountsTab: 2, positionFinishObject: OverPot, pointToFinishObject: OverPot, pointShake: Pot, shakeRotation: Pot,
       soundFX: pop, mainSound: am-87, repeatingSound: am-89, repeatingSoundTap: am-88}
  Pepper:
    at: [-3, -3]
    Collider: {box: [1, 1]}
    Pepper: {positionFinishObject: OverPot, pointToFinishObject: OverPot, repeatingSoundSimple: am-88}
)");
    game = Find<CountingKitchen>("Game");
  }

  Handle<CountingKitchen> game;
};

TEST_F(KitchenControllerTest, ATalkFollowsTheLineAndCancelsTheAdvanceButStoppingKeepsTheAdvance) {
  Begin();
  game->RepeatingTalkAndNextStage("am-71");
  StepSeconds(1);
  const float seconds = game->RepeatingTalk("am-72");
  EXPECT_TRUE(AudioController::IsSoundPlaying("am-71")) << "a line is said to its end";
  EXPECT_FALSE(AudioController::IsSoundPlaying("am-72"));
  // One second of the first line has already played, so the wait is the rest of it plus the whole
  // second line: lines of 4 s and 3 s would give 4 - 1 + 3 = 6 s.
  EXPECT_NEAR(seconds, MyUtilClass::GetSoundLength("am-71") - 1 + MyUtilClass::GetSoundLength("am-72"), 0.2);
  StepSeconds(seconds - 0.1);
  EXPECT_EQ(Find<Animator>("Mary")->Current().name, "talk");
  StepSeconds(10);
  EXPECT_EQ(Find<Animator>("Mary")->Current().name, "idle");
  // RepeatingTalk dropped the advance that was pending from the first call; StopTalk below leaves
  // it pending, hence the count of 1 there.
  EXPECT_EQ(game->advances, 0);

  game->RepeatingTalkAndNextStage("am-71");
  game->StopTalk();
  EXPECT_TRUE(AudioController::IsSoundPlaying("am-71"));
  StepSeconds(10);
  EXPECT_EQ(game->advances, 1);
}

TEST_F(KitchenControllerTest, PraisesInPolishWithAllFivePolishLines) {
  options.language = "Polish";
  Begin();
  std::set<std::string> praise;
  // If the five lines are equally likely, 60 draws miss a given one with a chance of 0.8 to the
  // 60th, under two in a million. The set drops repeats and sorts, which gives ElementsAre its
  // fixed order.
  for (int draw = 0; draw < 60; ++draw) praise.insert(game->RandFinishSound());
  EXPECT_THAT(praise, testing::ElementsAre("am-41", "am-42", "am-43", "am-44", "am-45"));
}

TEST_F(KitchenControllerTest, AHardShakerIsDraggedToThePotAndThenTapped) {
  Begin();
  // With false the shaker must first be dragged to the pot, so the tap that follows makes no pop.
  Find<Movement>("Salt")->Activated(false);
  Step(2);
  Tap(PlaceOf("Salt"));
  StepSeconds(5);
  EXPECT_EQ(Heard("pop"), 0);

  Press(PlaceOf("Salt"));
  DragTo(PlaceOf("Pot"), 30);
  Release();
  StepSeconds(1.5);
  EXPECT_EQ(Heard("am-88"), 1);
  // Two quick taps count as one shake: two rounds give two pops, not four, and with needCountsTab
  // at 2 the advance comes only after the second round.
  for (int shake = 0; shake < 2; ++shake) {
    EXPECT_EQ(game->advances, 0);
    Tap(PlaceOf("Salt"));
    Tap(PlaceOf("Salt"));
    StepSeconds(4.5);
  }
  EXPECT_EQ(Heard("pop"), 2);
  EXPECT_EQ(game->advances, 1);
  EXPECT_NEAR(Find("Salt")->position().x, -3, 0.01);

  const std::size_t said = heard.size();
  StepSeconds(15);
  EXPECT_EQ(heard.size(), said) << "a finished station hinted";
}

TEST_F(KitchenControllerTest, AnIdlePlayerHearsTheHintAgainUntilTheTap) {
  Begin();
  Pepper::instance()->Activated(true);
  // The margin of 3.3 s beyond both lines is enough for the hint am-88 to be heard a second time,
  // while am-73 is said just once.
  StepSeconds(Voice("am-73").Length() + Voice("am-88").Length() + 3.3);
  EXPECT_EQ(Heard("am-73"), 1);
  EXPECT_EQ(Heard("am-88"), 2);
  Tap(PlaceOf("Pepper"));
  EXPECT_TRUE(StepUntil([&] { return game->advances == 1; }, 6));
}

}  // namespace
