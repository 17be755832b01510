#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/audio/AudioControllerBase.h"
#include "tests/support/GameTest.h"

namespace {

/// The ghost sailors' meeting with Tumka, on a deck of its own: one circle of light has sparks and one has none, and
/// `Heroine` is who the script moves about.
std::string MeetingOnDeck(const std::string& heroine) {
  return R"(use: stages/ghost_crew
objects:
  Heroine: {)" +
         heroine +
         R"(, parent: Ship/Footing, at: [4, -1.9]}
  Lit: {use: props/light_circle, parent: Ship, at: [-5, -4]}
  Plain: {sprite: props/light_circle, parent: Ship, at: [0, -4]}
  Hull: {sprite: props/light_circle, at: [60, 0]}
  CameraPoint: {at: [60, -1]}
  FaderCanvas: {UiCanvas: {}, objects: {Fader: {UiRect: {anchor: fill}, Image: {color: "#00000000"}}}}
  Director:
    Scene48Controller:
      mainCamera: Camera
      cameraOffsetY: -1.17
      shipHolder: Ship
      hull: Hull
      tolbo: Heroine
      fader: Fader
      cameraPoint: CameraPoint
      circle: [Plain, Lit]
      whitePirateTalk: [Bosun, CabinBoy, Helmsman]
      whitePirateAll: [Bosun, CabinBoy, Helmsman])";
}

using GhostScenesTest = GameTest;

TEST_F(GhostScenesTest, ACircleOfLightWithoutSparksGoesOutAndTheTalkGoesOn) {
  StartWith(MeetingOnDeck("use: cast/tumka"));
  const auto sparks = Find<ParticleEmitter>("Lit/Sparks");
  ASSERT_TRUE(sparks->playing());

  ASSERT_TRUE(StepUntil([] { return AudioControllerBase::IsSoundPlaying("sr1-1"); }, 6));
  EXPECT_EQ(Find<SpriteRenderer>("Plain")->color.a, 0);
  EXPECT_EQ(Find<SpriteRenderer>("Lit")->color.a, 0);
  StepSeconds(2);
  EXPECT_FALSE(sparks->playing());
}

TEST_F(GhostScenesTest, AfterTheTriggerSheWaitsOutTheSearchThatSheGoesIntoOrNothing) {
  struct Case {
    std::string heroine;
    bool searches;
  };
  // The ghost does not search, so she stays where she was; Tumka goes into her search and plays it through.
  for (const Case& test : {Case{"use: cast/ghost_cabin_boy, Animator: {ignored: {Search: no search here}}", false},
                           Case{"use: cast/tumka", true}}) {
    StartWith(MeetingOnDeck(test.heroine));
    const float search = test.searches ? Find<Animator>("Heroine")->ClipLength("search") : 0;
    const auto speaking = [](const char* clip) { return [clip] { return AudioControllerBase::IsSoundPlaying(clip); }; };
    ASSERT_TRUE(StepUntil(speaking("tb-126"), 30)) << test.heroine;
    ASSERT_TRUE(StepUntil([&] { return !speaking("tb-126")(); }, 10));
    const double spoken = Time::Now();
    ASSERT_TRUE(StepUntil(speaking("tb-127"), 10));
    // Half a second to the zoom, three of walking and one and a half of standing; a frame after the trigger.
    EXPECT_NEAR(Time::Now() - spoken, 5 + 1.0 / 60 + search, 2.5 / 60) << test.heroine;
  }
}

}  // namespace
