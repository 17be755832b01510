/*
 * Checks the routines that move, turn, scale, pulse and fade objects over time. Each test starts a
 * routine on the main camera, steps part of the way to look at values in between, and then lets it
 * finish. Box is the object usually moved and Goal is its target, with a depth, angle and scale
 * that differ from Box's so that each can be told apart in the results.
 */
#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/toolkit/Karvel/StaticParams.h"
#include "game/toolkit/Scripts_Veldrin/TransformExtender.h"
#include "game/toolkit/Scripts_Veldrin/TransformInstruments.h"
#include "tests/support/EngineTest.h"

namespace {

class MotionTest : public EngineTest {
 protected:
  MotionTest() {
    Stage("objects: {Box: {sprite: dot, at: [0, 0, 3]}, Goal: {at: [4, 2], turn: 10, scale: 2}}");
    box = Find("Box");
    goal = Find("Goal");
  }

  static RoutineHandle Run(Routine routine) { return Camera::Main()->Run(std::move(routine)); }
  // Returns false if the routine is still running at the time limit, so a stuck one fails the
  // test.
  bool Finish(const RoutineHandle& run) {
    return StepUntil([&] { return !run.running(); }, 20);
  }

  Handle<Object> box, goal;
};

TEST_F(MotionTest, ATimedMoveIsEvenStandsStillInAPauseAndLandsOnAMovingGoal) {
  const RoutineHandle run = Run(TransformExtender::MoveAndScaleOverSeconds(box, goal, Vec3(3), 1));
  StepSeconds(0.5);
  EXPECT_NEAR(box->position().x, 2, 0.01);
  // With the time scale at 0 the routine must not advance, so the scale stays halfway between 1
  // and 3 however long the pause lasts.
  Time::SetScale(0);
  StepSeconds(2);
  EXPECT_NEAR(box->localScale().x, 2, 0.04);
  Time::SetScale(1);
  goal->SetPosition(Vec2(-1, 5));
  ASSERT_TRUE(Finish(run));
  // The goal's position is read while moving, not just at the start, so the box ends at the new
  // place. It keeps its own depth of 3.
  EXPECT_EQ(box->position(), Vec3(-1, 5, 3));
  EXPECT_EQ(box->localScale(), Vec3(3));

  // A duration of 0 finishes inside the call that starts it, with the final scale already set.
  EXPECT_FALSE(Run(TransformExtender::ScaleOverSeconds(box, Vec3(1), 0)).running());
  EXPECT_EQ(box->localScale(), Vec3(1));
}

TEST_F(MotionTest, TurnsTakeTheShortArcOnlyWhenAsked) {
  // From 330 to 10 the plain turn goes back through 340 degrees, with its middle at 170. The short
  // one goes forward through 40, with its middle at 350.
  for (const auto& [turn, halfway] : {std::pair(&TransformExtender::SetToTransformOverSeconds, 170),
                                      {&TransformExtender::SetToTransformOverSecondsNoMoreThen360Rotation, 350}}) {
    box->SetAngles({0, 0, 330});
    const RoutineHandle run = Run(turn(box, goal, 1));
    StepSeconds(0.5);
    EXPECT_NEAR(box->angles().z, halfway, 0.5);
    ASSERT_TRUE(Finish(run));
    EXPECT_NEAR(box->angles().z, 10, 0.01);
  }
}

TEST_F(MotionTest, AShiftCoversMostOfItsWayAndADriftEndsWithItsCondition) {
  // Each frame now lasts 15 / 60, a quarter of a second. The step lets the new scale take effect
  // before the routine starts.
  Time::SetScale(15);
  Step();
  ASSERT_TRUE(Finish(Run(TransformExtender::ShiftInDirectionOverSeconds(box, {1, 0, 1}, 1))));
  // The value fits a shift that covers a growing share of what is left: after shares of 0.25, 0.5
  // and 0.75, the part left is 0.75 * 0.5 * 0.25 = 0.09375. It therefore depends on the frame
  // length. The depth does not change, although the direction has a z part.
  EXPECT_EQ(box->position(), Vec3(0.90625, 0, 3));

  box->SetAngles({0, 0, 90});
  // The direction is the box's own, so after a quarter turn its x axis points up. Its length of 5
  // does not add speed: 0.25 a frame reaches exactly 2 in eight frames.
  ASSERT_TRUE(
      Finish(Run(TransformExtender::MoveInDirectionWhile(box, {5, 0, 0}, 1, [&] { return box->position().y < 2; }))));
  EXPECT_NEAR(box->position().y, 2, 0.01);
}

TEST_F(MotionTest, PulsesSwingAboutTheStartingScale) {
  const RoutineHandle run = Run(TransformInstruments::PulseForTime(goal, 2.2F));
  for (const float expected : {2.2F, 2.F, 1.8F, 2.F}) {
    StepSeconds(0.5);
    EXPECT_NEAR(goal->localScale().x, expected, 0.03);
  }
  ASSERT_TRUE(Finish(run));
  // The time runs out partway into a new swing, so the starting scale has to be put back
  // explicitly.
  EXPECT_EQ(goal->localScale().x, 2);
}

TEST_F(MotionTest, EasedMovesEndOnTheirTargets) {
  ASSERT_TRUE(Finish(Run(StaticParams::MoveToCorrectPlace(box, goal, 3))));
  // This move only comes close to its target, unlike the timed one, and it takes on the goal's
  // depth too. The turn is also approximate, while scale and colour end exactly.
  EXPECT_LT(glm::distance(box->position(), goal->position()), 0.006);
  ASSERT_TRUE(Finish(Run(StaticParams::Rotate(box, Vec3(0, 0, 270), 3))));
  EXPECT_NEAR(box->angles().z, 270, 0.2);
  ASSERT_TRUE(Finish(Run(StaticParams::Scale(box, Vec3(1, 4, 1), 1))));
  EXPECT_EQ(box->localScale(), Vec3(1, 4, 1));
  ASSERT_TRUE(Finish(Run(StaticParams::LerpColor(box, Color{1, 0, 0.5F, 1}, 2))));
  EXPECT_EQ(box->Get<SpriteRenderer>()->color, (Color{1, 0, 0.5F, 1}));
}

TEST_F(MotionTest, StoppingAMoveReleasesWhoeverWaitsForIt) {
  // At speed 0 the box never arrives, so only StopMover can end the wait.
  const RoutineHandle run = Run(StaticParams::MoveToCorrectPlaceTowards(box, goal, 0));
  StepSeconds(1);
  EXPECT_TRUE(run.running());
  box->Get<TransformItem>()->StopMover();
  EXPECT_TRUE(Finish(run));
}

TEST_F(MotionTest, FadesKeepToTheirLimits) {
  ASSERT_TRUE(Stage(R"(
objects:
  Hud: {UiCanvas: {}, objects: {AutoFade: {Image: {color: "#ffffff00"}}, Shade: {Image: {color: "#00000000"}}}}
)"));
  // The list gives Shade its own limit of 0.5, and the other images go up to 1.
  ASSERT_TRUE(Finish(Run(StaticParams::LerpColorUI(Find("Hud"), 1, 1, {{"Shade", 0.5F}}))));
  EXPECT_EQ(Find<Image>("AutoFade")->color.a, 1);
  EXPECT_NEAR(Find<Image>("Shade")->color.a, 0.49, 0.01);

  Run(StaticParams::AutoFade());
  StepSeconds(1.1);
  EXPECT_TRUE(Find("AutoFade")->active());
  StepSeconds(0.1);
  EXPECT_FALSE(Find("AutoFade")->active());
}

}  // namespace
