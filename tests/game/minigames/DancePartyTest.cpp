/*
 * Follows the dance party from Tumka's explanation, through a minute of dancing, to the panels at
 * the end. A tap sets a waiting dancer playing, which lights the dancer and makes the fans that
 * belong to that dancer cheer and throw coins. After ten seconds the dancer is waiting again: at
 * first the bar shakes and the fans go on, then all goes dark. The tests step to either side of
 * these moments, so their waits depend on the ten seconds and on the length of the shake.
 */
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/minigames/action/dance_party/DancerController.h"
#include "game/minigames/action/dance_party/Darkener.h"
#include "game/minigames/action/dance_party/FanController.h"
#include "game/minigames/action/dance_party/Minigame16Controller.h"
#include "tests/support/GameTest.h"

namespace DanceParty {
namespace {

using State = DancerController::State;

constexpr const char* kDancers[] = {"Tumka", "Bosun", "CabinBoy", "Helmsman"};

class DancePartyTest : public GameTest {
 protected:
  /// Up to the moment that the game opens, with Tumka dancing.
  void Begin() {
    StartAt("mini_game16");
    ASSERT_TRUE(StepUntil([] { return Game()->danceAllowed; }, 30));
  }

  static Handle<Minigame16Controller> Game() { return Minigame16Controller::instance(); }
  static Handle<DancerController> Dancer(const char* name) { return Find<DancerController>(name); }
  static Handle<FanController> Fan(const char* name) { return Find<FanController>(name); }
  void TapOn(const char* name) { Tap(MiddleOf(name)); }
  static std::vector<Color> ColoursOf(const char* name) {
    std::vector<Color> colours;
    // Hidden sprites are included, so two lists taken at different moments can be compared entry
    // by entry even if other parts are showing.
    for (const Handle<SpriteRenderer>& sprite : Find(name)->AllBeneath<SpriteRenderer>(Inactive::Include)) {
      colours.push_back(sprite->color);
    }
    return colours;
  }
};

TEST_F(DancePartyTest, EveryDancerAndTheButtonOnTheLastPanelAreEasyToTouchOnEveryScreen) {
  for (const Pixels& screen : kEveryShape) {
    SCOPED_TRACE(screen.x);
    StartAt("mini_game16", [&] { Screen::Resize(screen); });
    WaitForClearScreen();
    // A tap where two dancers' hit areas meet wakes both, so each is held alone.
    std::vector<Handle<Collider>> dancers;
    for (const char* dancer : kDancers) dancers.push_back(Find<Collider>(dancer));
    for (const Handle<Collider>& dancer : dancers) dancer->SetEnabled(false);
    for (const Handle<Collider>& dancer : dancers) {
      dancer->SetEnabled(true);
      ExpectEasyToTouch(dancer->object());
      ExpectWithinReach(dancer->object());
      ExpectClearOfThePauseButton(dancer->object());
      ExpectWholeInView(dancer->object());
      dancer->SetEnabled(false);
    }
    // Ends the dances and opens the panel by hand, which spares a full minute for each shape of
    // screen.
    for (const Handle<DancerController>& dancer : World::FindAll<DancerController>()) dancer->Finish();
    Find("FinalPanel")->SetActive(true);
    StepSeconds(1);
    ExpectEasyToTouch(Find("FinalPanel/Go"));
    ExpectWithinReach(Find("FinalPanel/Go"));
    ExpectClearOfThePauseButton(Find("FinalPanel/Go"));
    ExpectWholeInView(Find("FinalPanel/Go"));
    ExpectApart(Find("FinalPanel/Board"), Find("Tumka"));
  }
}

TEST_F(DancePartyTest, TapsActOnlyWhileThePartyIsOn) {
  StartAt("mini_game16");
  WaitForClearScreen();
  TapOn("Bosun");
  StepSeconds(1);
  EXPECT_EQ(Dancer("Bosun")->state, State::waiting) << "while Tumka explains";

  ASSERT_TRUE(StepUntil([] { return Game()->danceAllowed; }, 30));
  EXPECT_EQ(Dancer("Tumka")->state, State::playing) << "she starts by herself";
  // With the 13 seconds allowed below, 48 reaches 61, just past the end of the minute.
  StepSeconds(48);
  TapOn("Tumka");  // Her bar shakes as the minute ends.
  ASSERT_TRUE(StepUntil([] { return !Game()->danceAllowed; }, 13));
  for (const char* name : kDancers) EXPECT_EQ(Dancer(name)->state, State::finished) << name;
  TapOn("Bosun");
  // Time enough for a dance wrongly started by either late tap to show itself.
  StepSeconds(4);
  for (const char* name : {"Tumka", "Bosun"}) EXPECT_EQ(Dancer(name)->state, State::finished) << name;
}

TEST_F(DancePartyTest, ADanceLightsTheDancerAndItsOwnFansAndTheDarkIsOneGrey) {
  Begin();
  // Tumka is dancing as the game opens, so these are her colours in full light, kept for the exact
  // comparison at the end.
  const std::vector<Color> lit = ColoursOf("Tumka");
  // Turns a depth on the scale of 0 to 255 into a colour channel from 0 to 1; a depth of 51 would
  // give 0.2.
  const float grey = static_cast<float>(Find<Darkener>("Bosun")->depth) / 255;
  const Color dim{grey, grey, grey, 1};
  const auto allDim = [&](const char* name) {
    // The ghosts' glow breathes by its alpha, whatever the colour.
    return std::ranges::all_of(ColoursOf(name), [&](Color colour) { return colour.WithAlpha(1) == dim; });
  };
  EXPECT_TRUE(allDim("Bosun"));

  TapOn("Bosun");
  EXPECT_EQ(Dancer("Bosun")->state, State::playing);
  EXPECT_TRUE(Fan("Crowd3")->cheering);
  EXPECT_FALSE(Fan("Crowd4")->cheering) << "another dancer's fan";
  EXPECT_FALSE(allDim("Bosun"));

  StepSeconds(13.5);
  // The state is also waiting during the shake, so the fans and the colours have to show that the
  // dance is really over.
  EXPECT_EQ(Dancer("Tumka")->state, State::waiting);
  EXPECT_FALSE(Fan("Crowd1")->cheering);
  EXPECT_TRUE(allDim("Tumka"));
  TapOn("Tumka");
  EXPECT_EQ(ColoursOf("Tumka"), lit) << "back exactly as they were";
}

TEST_F(DancePartyTest, ATapInTheShakeCarriesTheDanceOnForAFullTime) {
  Begin();
  const Handle<Object> bar = Find("TumkaBar/frame");
  StepSeconds(9);
  // If this tap counted, the dance would last until 19 seconds; instead it is over at 10.5.
  TapOn("Tumka");
  EXPECT_EQ(Dancer("Tumka")->state, State::playing) << "a tap while dancing changes nothing";
  StepSeconds(1.5);
  EXPECT_EQ(Dancer("Tumka")->state, State::waiting);
  EXPECT_NE(bar->localAngles().z, 0) << "the bar shakes";
  EXPECT_TRUE(Fan("Crowd1")->cheering) << "still dancing";

  TapOn("Tumka");
  EXPECT_EQ(Dancer("Tumka")->state, State::playing);
  StepSeconds(0.2);
  EXPECT_EQ(bar->localAngles().z, 0);
  // 0.2 and 9.5 make 9.7 seconds since the tap, just short of the new ten. The end of the first
  // shake would have fallen well before that.
  StepSeconds(9.5);
  EXPECT_EQ(Dancer("Tumka")->state, State::playing) << "ten seconds more, and no warning from before cuts it short";
  EXPECT_LT(Find("TumkaBar/frame/shade")->localScale().y, 1);
}

TEST_F(DancePartyTest, EveryCoinThatEitherOfTwoCheeringFansThrowsCounts) {
  Begin();
  StepSeconds(0.9);  // Each coin lasts longer than that, even one that rises quickly.
  std::vector<float> coins;
  for (const Handle<Object>& root : World::ActiveScene().root().Children()) {
    if (root->name() == "coin") coins.push_back(root->position().x);
  }
  // This holds because no coin has vanished yet; after a longer wait the total would exceed the
  // coins still in the scene.
  EXPECT_EQ(Game()->coinsCount, static_cast<int>(coins.size()));
  // Halfway between the two fans, so coins on both sides show that both of them throw.
  const float between = (Find("Crowd1")->position().x + Find("Crowd2")->position().x) / 2;
  EXPECT_TRUE(std::ranges::any_of(coins, [&](float x) { return x < between; }));
  EXPECT_TRUE(std::ranges::any_of(coins, [&](float x) { return x > between; }));
  EXPECT_EQ(Find<Text>("Counter/Count")->text, std::to_string(Game()->coinsCount));
}

TEST_F(DancePartyTest, TheCoinsOfEveryCrowdRiseClearOfThePauseButtonOnEveryScreen) {
  for (const Pixels& screen : kEveryShape) {
    SCOPED_TRACE(screen.x);
    StartAt("mini_game16", [&] { Screen::Resize(screen); });
    ASSERT_TRUE(StepUntil([] { return Game()->danceAllowed; }, 30));
    // Sets the other three dancing beside Tumka, so that all the crowds throw at once. Her own tap
    // changes nothing.
    for (const char* dancer : kDancers) TapOn(dancer);
    int under = 0;
    // Looks every 0.1 s for 20 s, which covers the ten-second dances and their shakes. A coin that
    // lingers under the button is counted at each look.
    for (int moment = 0; moment < 200; ++moment) {
      StepSeconds(0.1);
      for (const Handle<Object>& root : World::ActiveScene().root().Children()) {
        if (root->name() == "coin" && UnderThePauseButton(root)) ++under;
      }
    }
    EXPECT_EQ(under, 0) << "moments that a coin was under the pause button";
  }
}

TEST_F(DancePartyTest, AfterTheMinuteThePanelsWaitForTheirButton) {
  Begin();
  TapOn("Helmsman");
  ASSERT_TRUE(StepUntil([] { return Find("FinalPanel")->active(); }, 75));
  EXPECT_EQ(Heard("tb-97"), 1);
  EXPECT_TRUE(Find("ResultPanel")->active());
  EXPECT_EQ(Find<Text>("Plate/Canvas/Count")->text, std::to_string(Game()->coinsCount));
  // Without a tap the scene must stay, however long the panels are left.
  StepSeconds(30);
  EXPECT_EQ(visited.back(), "mini_game16");

  StepSeconds(1);
  TapOn("FinalPanel/Go");
  // The second tap comes while the first is already acting, and must not disturb the way to
  // Scene64.
  TapOn("FinalPanel/Go");
  EXPECT_TRUE(PlayUntilScene("Scene64", 5));
}

}  // namespace
}  // namespace DanceParty
