#include "engine/graphics/SpriteRenderer.h"
#include "framework/audio/AudioControllerBase.h"
#include "game/story/steps/Steps.h"
#include "tests/support/GameTest.h"

namespace {

using CampTest = GameTest;

TEST_F(CampTest, TheCrewsClamourEndsWithASceneThatIsLeftEarly) {
  StartAt("Scene13");
  WaitForClearScreen();
  ASSERT_TRUE(AudioControllerBase::IsSoundPlaying("pirates_clamor"));
  SwitchTo(Scenes::MapScene);
  ASSERT_TRUE(PlayUntilScene("MapScene"));
  EXPECT_FALSE(AudioControllerBase::IsSoundPlaying("pirates_clamor"));
}

TEST_F(CampTest, TumkaRunsBehindMaryToTheLeftAndInFrontOfHerToTheRight) {
  StartAt("Scene15");
  const auto tumka = Find("Tumka");
  const auto layerOf = [](std::string_view path) { return Find<SpriteRenderer>(path)->sortingLayer; };
  for (const bool rightwards : {true, false, true, false}) {
    ASSERT_TRUE(StepUntil([&] { return (tumka->position().x < 0) == rightwards; }));
    ASSERT_TRUE(StepUntil([&] { return (tumka->position().x > 0) == rightwards; }));
    EXPECT_EQ(tumka->angles().y == 0, rightwards);
    // Both mouths are hidden when the scene starts, and have to follow the faces all the same.
    EXPECT_EQ(layerOf("Tumka/mouth-open"), SortingLayer::Tumka);
    EXPECT_EQ(layerOf("Mary/mouth-sad") < SortingLayer::Tumka, rightwards);
  }
}

TEST_F(CampTest, APirateWhoStandsBeyondHisFinishCountsAsRunOff) {
  StartAt("Scene19F");
  Find("Pig")->SetX(Find("Door")->position().x - 1);
  EXPECT_TRUE(PlayUntilScene("MapScene", 30));
}

}  // namespace
