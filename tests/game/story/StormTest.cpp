/*
 * Covers the storm's timing and the evening script that Scene62 and Scene66 share. Waits are
 * counted in stepped game time, so the checks just before and just after a due moment hold it
 * between two limits. The evening script runs on one small stage under different scene names,
 * which shows what depends on the name alone.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "game/toolkit/scenekit/PauseButton.h"
#include "tests/support/GameTest.h"

namespace {

using StormTest = GameTest;

TEST_F(StormTest, TheStormEndsTenSecondsOfGameTimeAfterItBeganAndAPauseHoldsItBack) {
  StartAt("Scene60");
  StepSeconds(4);
  const auto pause = Find<PauseButton>("PauseButton");
  pause->PauseToggle();
  StepSeconds(5);
  pause->PauseToggle();
  // 4 + 5.5 = 9.5 seconds have run outside the pause, so the storm must still be on. Had the 5
  // paused seconds counted, it would have ended long before.
  StepSeconds(5.5);
  EXPECT_EQ(World::ActiveScene().name(), "Scene60");
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_TRUE(PlayUntilScene("Scene61", 2));
}

TEST_F(StormTest, TheLightningAndTheCloudsSwayWaitUntilTheCloudsAreDown) {
  StartAt("Scene58");
  const auto lightning = Find<Animator>("Lightning");
  const auto clouds = Find("StormClouds");
  // Still on their way down at 7 seconds, the clouds must not have moved sideways at all; by 8.5
  // both the sway and the lightning have begun.
  StepSeconds(7);
  EXPECT_GT(clouds->position().y, 5);
  EXPECT_EQ(clouds->position().x, 0);
  EXPECT_FALSE(lightning->GetBool("LightningStormBegin"));
  StepSeconds(1.5);
  EXPECT_TRUE(lightning->GetBool("LightningStormBegin"));
  EXPECT_LT(clouds->position().x, 0);
}

constexpr const char* kEvening = R"(objects:
  Camera: {Camera: {size: 3}}
  Glow1: {sprite: props/particles#glow}
  Glow2: {sprite: props/particles#glow}
  Director: {Scene62Controller: {mainCamera: Camera, lightGlow: [Glow1, Glow2]}})";

TEST_F(StormTest, TheEveningScriptSaysItsLineAndGoesOnByTheSceneThatItPlays) {
  struct Case {
    const char* scene;
    const char* line;
    const char* next;
  };
  for (const Case& scene : {Case{"Scene62", "tb-139", "MapScene"}, Case{"Scene66", "tb-141", "Scene67"}}) {
    // Both scenes get the same content, so line and next scene can differ only through the scene's
    // name.
    WriteContent(std::string("scenes/") + scene.scene + ".yaml", kEvening);
    WriteContent("scenes/Scene67.yaml", "objects: {}");
    StartAt(scene.scene);
    EXPECT_TRUE(PlayUntilScene(scene.next, 15)) << scene.scene;
    EXPECT_EQ(Heard(scene.line), 1) << scene.scene;
  }
}

TEST_F(StormTest, ElsewhereTheEveningScriptOnlyZoomsAndTheGlowsFlickerTogether) {
  StartWith(kEvening);
  const auto first = Find<SpriteRenderer>("Glow1");
  const auto second = Find<SpriteRenderer>("Glow2");
  // No alpha is negative, so the first frame passes the comparison with the last one.
  float last = -1;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    EXPECT_EQ(first->color.a, second->color.a);
    EXPECT_GE(first->color.a, 0.08F);
    EXPECT_LE(first->color.a, 0.15F);
    EXPECT_NE(first->color.a, last);
    last = first->color.a;
  }
  StepSeconds(12);
  // The stage's name is neither of the two above, so after 13 seconds the script has gone nowhere
  // and has only taken the camera from 3 to 5.
  EXPECT_EQ(World::ActiveScene().name(), "Stage");
  EXPECT_FLOAT_EQ(Find<Camera>("Camera")->size, 5);
}

}  // namespace
