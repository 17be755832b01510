/*
 * Plays the camp scenes and checks what can go wrong around their edges: a noise that outlasts its
 * scene, the balance of crew and tune, the drawing order of two who pass each other, and a runner
 * who is already past his goal. Sound is judged both by clip name and by the gain of its channel.
 */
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

TEST_F(CampTest, TheCrewClamoursOverTheTuneWhichPlaysOnUnderTheTalk) {
  // A clip without a channel counts as gain 0, so the crew passes as silent whether it was faded
  // out or stopped.
  const auto gain = [this](const std::string& clip) {
    const auto found =
        std::ranges::find(sound.channels, clip, [](const SoundChannel& channel) { return channel.clip->name(); });
    return found == sound.channels.end() ? 0 : found->gain;
  };
  StartAt("Scene13");
  WaitForClearScreen();
  EXPECT_GT(gain("sailing"), 0.5F);
  EXPECT_GT(gain("pirates_clamor"), 0.5F);
  ASSERT_TRUE(StepUntil([this] { return Heard("am-2") > 0; }, 30));
  StepSeconds(0.5);
  EXPECT_EQ(gain("pirates_clamor"), 0);
  EXPECT_GT(gain("sailing"), 0.3F);
}

TEST_F(CampTest, TumkaRunsBehindMaryToTheLeftAndInFrontOfHerToTheRight) {
  StartAt("Scene15");
  const auto tumka = Find("Tumka");
  const auto layerOf = [](std::string_view path) { return Find<SpriteRenderer>(path)->sortingLayer; };
  for (const bool rightwards : {true, false, true, false}) {
    // The two waits together catch a crossing of x = 0. Rightwards, she must first be left of it
    // and then right of it; leftwards, the other way round.
    ASSERT_TRUE(StepUntil([&] { return (tumka->position().x < 0) == rightwards; }));
    ASSERT_TRUE(StepUntil([&] { return (tumka->position().x > 0) == rightwards; }));
    EXPECT_EQ(tumka->angles().y == 0, rightwards);
    // Both mouths are hidden when the scene starts, and have to follow the faces all the same.
    EXPECT_EQ(layerOf("Tumka/mouth-open"), SortingLayer::Tumka);
    // Tumka's own layer stays the same, so it is Mary's that has to change: below Tumka's on the
    // way right, not below it on the way left.
    EXPECT_EQ(layerOf("Mary/mouth-sad") < SortingLayer::Tumka, rightwards);
  }
}

TEST_F(CampTest, APirateWhoStandsBeyondHisFinishCountsAsRunOff) {
  StartAt("Scene19F");
  Find("Pig")->SetX(Find("Door")->position().x - 1);
  EXPECT_TRUE(PlayUntilScene("MapScene", 30));
}

}  // namespace
