/*
 * Plays the scenes of the sunset, the landing and the night talk, and measures them against the
 * game clock. Sunset and landing run on written stages with round numbers, so that expected times
 * and places can be worked out by hand. The real Scene80 and Scene81 are started as well, to check
 * what their own content sets up. The start of loading, seen through IsLoadingLevel, marks the
 * moment when a script asks for the next scene, and PlayUntilScene then waits for the change
 * itself.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "tests/support/GameTest.h"

namespace {

using NightTest = GameTest;

/// A rig with the sun on top of its turning point, and the stars that the sunset's seconds and list ask for.
std::string Sunset(float seconds, const std::string& stars) {
  // The sun sits one unit above the rig's centre, so half a turn of the rig takes it from y 1 to y
  // -1, and a quarter turn clockwise to x 1.
  return R"(objects:
  Camera: {}
  Rig: {objects: {Sun: {sprite: story/night/night#sun, at: [0, 1]}}}
  DayAir: {sprite: sets/parts/sky#air}
  Clouds: {at: [0, 2]}
  First: {ParticleEmitter: {burst: 3, life: 30, sprites: [props/particles#dot]}}
  Second: {ParticleEmitter: {burst: 3, life: 30, sprites: [props/particles#dot]}}
  Flag: {Animator: {default: flag2, clips: {flag2: {length: 1, loop: true, keys: {}}}}}
  Hero: {}
  Director:
    Scene80:
      sunAndMoon: Rig
      sun: Rig/Sun
      timeMoveSun: )" +
         std::to_string(seconds) + R"(
      colorFinishSun: "#ff0000"
      sky: DayAir
      clouds: Clouds
      particleStars: )" +
         stars + R"(
      flag: Flag
      wundo: Hero)";
}

TEST_F(NightTest, TheSunGoesDownClockwiseAndTheStarsComeOutTwoSecondsBeforeTheSunsetEnds) {
  struct Case {
    float sunset;
    const char* stars;
    double starsAt;  ///< After the scene's start; a sunset under two seconds starts them at once.
  };
  // The sunset begins one second after the start, so 6 seconds of it end at 7 and the stars come
  // at 7 - 2 = 5. With 1 second that would be 0, before the sunset begins, so they come with it at
  // 1.
  for (const Case& test : {Case{6, "[First, Second]", 5}, Case{1, "[First, Second]", 1}, Case{1, "[]", 1}}) {
    WriteContent("scenes/Scene80.yaml", Sunset(test.sunset, test.stars));
    WriteContent("scenes/Scene81.yaml", "objects: {}");
    StartAt("Scene80");
    const double start = Time::Now();
    const auto sun = Find("Rig/Sun");
    const auto first = Find<ParticleEmitter>("First");

    // Half of the sunset has passed here, which puts the sun near the far right of its circle.
    StepSeconds(1 + test.sunset / 2);
    EXPECT_GT(sun->position().x, 0.5F) << "the sun sets on the right, so the rig turns clockwise";
    // The extra sixtieth gives the script one frame past the due time to start the first stars.
    ASSERT_TRUE(StepUntil([&] { return Time::Now() - start >= test.starsAt + 1.0 / 60; }));
    EXPECT_EQ(first->playing(), std::string(test.stars) != "[]") << test.sunset;
    // The second emitter gets one more frame than the first before the two are compared. With an
    // empty list both must stay still.
    Step();
    EXPECT_EQ(Find<ParticleEmitter>("Second")->playing(), first->playing());

    ASSERT_TRUE(StepUntil([] { return SceneLoaderBase::IsLoadingLevel(); }, 3)) << test.sunset;
    // Loading starts two seconds after the stars are due, at 7 for the long sunset and at 3 for
    // the short one, even when the list of stars is empty.
    EXPECT_NEAR(Time::Now() - start, test.starsAt + 2, 0.05) << test.sunset;
    Step(2);
    // Sun, sky and clouds must have reached their exact ends by now: the sun at the bottom and
    // red, the day sky gone, the clouds five units up from 2 to 7.
    EXPECT_NEAR(sun->position().y, -1, 1e-3F);
    EXPECT_EQ(Find<SpriteRenderer>("DayAir")->color.a, 0);
    EXPECT_EQ(Find<SpriteRenderer>("Rig/Sun")->color, Color(1, 0, 0, 1));
    EXPECT_NEAR(Find("Clouds")->position().y, 7, 1e-3F);
    EXPECT_TRUE(PlayUntilScene("Scene81", 3));
  }
}

TEST_F(NightTest, AtSeaTheSunSetsAndTheMoonRises) {
  StartAt("Scene80");
  // Heights are compared with the sea's own, so the scene may be moved as a whole. A full unit of
  // margin on either side keeps a sun or moon that merely touches the horizon from passing.
  const auto horizon = Find("Sea")->position().y;
  const auto sun = Find("SunAndMoon/Sun");
  const auto moon = Find("SunAndMoon/Moon");
  EXPECT_GT(sun->position().y, horizon + 1);
  EXPECT_LT(moon->position().y, horizon - 1);
  ASSERT_TRUE(StepUntil([] { return SceneLoaderBase::IsLoadingLevel(); }, 20));
  EXPECT_LT(sun->position().y, horizon - 1);
  EXPECT_GT(moon->position().y, horizon + 1);
}

TEST_F(NightTest, TheMapIsAskedForHalfASecondBeforeTheWalkAshoreEnds) {
  WriteContent("scenes/Scene88.yaml", R"(objects:
  Camera: {}
  Ship: {at: [-4, 0]}
  Moored: {at: [-2, 0]}
  Characters:
    active: false
    objects:
      Tumka: {use: cast/tumka}
      Bosun: {use: cast/ghost_bosun, Animator: {states: {carrying: {clip: walk-carry}}, any: {WalkWithBarrelBool: carrying}}}
  Away: {at: [4, 0]}
  Flag: {Animator: {default: flag2, clips: {flag2: {length: 1, loop: true, keys: {}}}}}
  Director:
    Scene88:
      finishPointShip: Moored
      timeMoveShip: 1
      ship: Ship
      characters: Characters
      finishPointMoveCharacter: Away
      timeMoveCharacter: 2
      tolbo: Tumka
      pirate: Bosun
      flag: Flag)");
  StartAt("Scene88");
  const auto characters = Find("Characters");
  EXPECT_FALSE(characters->activeSelf());
  ASSERT_TRUE(StepUntil([] { return SceneLoaderBase::IsLoadingLevel(); }, 10));
  EXPECT_EQ(Find("Ship")->position().x, -2);
  EXPECT_TRUE(characters->activeSelf());
  // The walk goes from 0 to 4 in 2 seconds, so half a second before its end they have done 1.5 of
  // the 2, which is x 3.
  EXPECT_NEAR(characters->position().x, 3, 0.1F) << "a quarter of the way is left";
  EXPECT_EQ(Find<Animator>("Bosun")->Current().name, "carrying");
  EXPECT_EQ(Find<Animator>("Tumka")->Current().name, "walking");
  ASSERT_TRUE(PlayUntilScene("MapScene", 5));
}

TEST_F(NightTest, TheFirstBooIsAnEffectAndEveryOtherLineOfTheNightTalkAVoice) {
  StartAt("Scene81");
  struct Case {
    const char* line;
    StreamGroup group;
  };
  for (const Case& test :
       {Case{"tb-157", StreamGroup::VOICE}, Case{"tb-160", StreamGroup::VOICE}, Case{"sr1-7", StreamGroup::FX},
        Case{"sr2-7", StreamGroup::VOICE}, Case{"sr3-7", StreamGroup::VOICE}, Case{"tb-162", StreamGroup::VOICE}}) {
    // Each wait begins where the last one ended, so the lines must also come in the order of the
    // table.
    ASSERT_TRUE(StepUntil([&] { return AudioControllerBase::IsSoundPlaying(test.line); }, 30)) << test.line;
    // The check above is content with the line in either group; this one asks the expected group
    // alone.
    EXPECT_TRUE(AudioControllerBase::GetGroup(test.group).IsSoundPlaying(test.line)) << test.line;
  }
}

}  // namespace
