/*
 * Runs tweens on one ball in stepped time and checks where it is at chosen moments and which
 * callbacks have been heard. A step is a sixtieth of a second, so the expected positions follow
 * from durations and easing. Callbacks append to a shared list of notes, whose order shows the
 * order of events. Most values are read in mid-flight as well as at the end, so changing a
 * duration or a step count means working out the numbers again.
 */
#include "engine/core/Time.h"
#include "engine/tween/Motions.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  Callback<> Note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }

  Handle<Object> ball = World::Create("Ball");
  std::vector<std::string> notes;
};

TEST_F(TweenTest, EveryEaseLandsExactlyAndOnTimeEvenOnAnInactiveObject) {
  ball->SetActive(false);
  for (const Ease ease : EnumValues<Ease>()) {
    ball->SetPosition(Vec3(0.1F, 0.7F, 3));
    const Tween tween = Move(ball, {7.3F, -1.9F}, 0.5F).Eased(ease);
    // Half a second is 30 steps, so after 29 the tween must still be running and the next one must
    // finish it. The target has no z, so the ball's 3 has to remain.
    Step(29);
    EXPECT_TRUE(tween.active()) << EnumName(ease);
    Step();
    EXPECT_FALSE(tween.active()) << EnumName(ease);
    EXPECT_EQ(ball->position(), Vec3(7.3F, -1.9F, 3)) << EnumName(ease);
  }
}

TEST_F(TweenTest, AxesDelaysAndSpeedsWorkTogether) {
  // By speed, the 3 means units a second: the way to 6 takes 2 seconds, and after 1 second x is 3.
  MoveX(ball, 6, 3).BySpeed().Eased(Ease::Linear);
  MoveY(ball, 4, 1).Delayed(0.5F).OnStart(Note("start"));
  StepSeconds(0.4);
  EXPECT_TRUE(notes.empty());
  // Moved during the delay, so that the tween has to take its start when the delay ends, not when
  // it is created. From 2 to 4, halfway through its second, easing out gives 2 + 2 * 0.75 = 3.5.
  ball->SetY(2);
  StepSeconds(0.6);
  EXPECT_NEAR(ball->position().x, 3, 1e-3);
  EXPECT_NEAR(ball->position().y, 3.5, 1e-3);  // From where it was after the delay, easing out.
}

TEST_F(TweenTest, LoopsRestartReturnOrAddUp) {
  // Kind, x after 1.25 passes and x at the end. A quarter into the second pass, Restart is at 1
  // again, ToAndFro has come back from 4 to 3, and Incremental has gone on from 4 to 5.
  const std::tuple<LoopKind, float, float> loops[] = {
      {LoopKind::Restart, 1, 4}, {LoopKind::ToAndFro, 3, 0}, {LoopKind::Incremental, 5, 8}};
  for (const auto& [kind, meanwhile, end] : loops) {
    ball->SetX(0);
    notes.clear();
    MoveX(ball, 4, 1).Eased(Ease::Linear).Looped(2, kind).OnStep(Note("step")).OnComplete(Note("done"));
    StepSeconds(1.25);
    EXPECT_NEAR(ball->position().x, meanwhile, 1e-3);
    StepSeconds(1);
    EXPECT_EQ(ball->position().x, end);
    EXPECT_THAT(notes, ElementsAre("step", "step", "done"));
  }
}

TEST_F(TweenTest, RotationTakesTheShortWayUnlessToldOtherwise) {
  // From 0 to 350 the short way is 10 degrees backwards, so halfway is 355.
  Rotate(ball, {0, 0, 350}, 1).Eased(Ease::Linear);
  StepSeconds(0.5);
  EXPECT_NEAR(ball->angles().z, 355, 1e-2);
  StepSeconds(0.5);
  // A full turn keeps the whole difference of 400 degrees: halfway is 350 + 200 = 550, which reads
  // as 190.
  Rotate(ball, {0, 0, 750}, 1, Turning::Full).Eased(Ease::Linear);
  StepSeconds(0.5);
  EXPECT_NEAR(ball->angles().z, 190, 1e-2);
}

TEST_F(TweenTest, ASequenceKeepsItsTimelineInEveryPass) {
  // One pass lasts 2 seconds: x to 2 with y joined in, a pause from 1 to 1.5, then x to 4. The
  // call inserted at 1.2 falls into the pause and does not lengthen the pass.
  Sequence()
      .AppendCall(Note("go"))
      .Append(MoveX(ball, 2, 1))
      .Join(MoveY(ball, 5, 0.5F).OnComplete(Note("up")))
      .AppendPause(0.5F)
      .Append(MoveX(ball, 4, 0.5F).Eased(Ease::Linear))
      .InsertCall(1.2F, Note("rest"))
      .Looped(2)
      .OnComplete(Note("done"));
  StepSeconds(1.75);
  EXPECT_NEAR(ball->position().x, 3, 1e-3);
  // At 2.05 seconds the second pass has just begun, so x must be back near 0 instead of going on
  // from 4.
  StepSeconds(0.3);
  EXPECT_LT(ball->position().x, 0.5);
  StepSeconds(2);
  EXPECT_EQ(ball->position(), Vec3(4, 5, 0));
  EXPECT_THAT(notes, ElementsAre("go", "up", "rest", "go", "up", "rest", "done"));
  EXPECT_EQ(Tweens::All().count(), 0);
}

TEST_F(TweenTest, APathPassesItsWaypointsBothWaysAndFacesWhereItGoes) {
  std::vector<int> reached;
  // Where the ball stands counts as waypoint 0. Both legs are equally long, so after 1.5 passes it
  // is at the middle waypoint on its way back, facing left. A turning point is reported once, not
  // once for each pass that touches it.
  FollowPath(ball, {{2, 2}, {4, 0}}, 1, {.facing = PathFacing::LeftOrRight})
      .Eased(Ease::Linear)
      .Looped(3, LoopKind::ToAndFro)
      .OnWaypoint([&](int waypoint) { reached.push_back(waypoint); });
  StepSeconds(1.5);
  EXPECT_LT(glm::distance(ball->position(), Vec3(2, 2, 0)), 1e-2);
  EXPECT_EQ(ball->angles().y, 180);
  StepSeconds(1.5);
  EXPECT_EQ(ball->position(), Vec3(4, 0, 0));
  EXPECT_THAT(reached, ElementsAre(0, 1, 2, 1, 0, 1, 2));
}

TEST_F(TweenTest, PunchesShakesAndJumpsEndWhereTheyShouldEvenWhenTheyOverlap) {
  PunchScale(ball, Vec3(0.5F), 1, {.vibrato = 2});
  ShakePosition(ball, 0.5F);
  StepSeconds(0.5);
  EXPECT_GT(ball->localScale().x, 1.4);
  EXPECT_EQ(ball->position(), Vec3(0));
  // Begins while the first punch is still swinging, so the scale it finds may not be 1. It must
  // still settle at 1, not at the value it happened to start from.
  PunchScale(ball, Vec3(0.5F), 1);
  Jump(ball, {4, 0}, 3, 1, 1);
  StepSeconds(0.5);
  EXPECT_NEAR(ball->position().y, 3, 1e-3);
  StepSeconds(0.5);
  EXPECT_NEAR(ball->localScale().x, 1, 1e-5);
  EXPECT_EQ(ball->position(), Vec3(4, 0, 0));
}

TEST_F(TweenTest, KillingCompletesOnlyWhenAskedAlsoFromInsideACallback) {
  MoveX(ball, 1, 1).WithId("x").OnComplete(Note("x"));
  // Both completion handlers are kept and run in order, and a timer started from inside one works.
  Tween y = MoveY(ball, 1, 1).OnComplete(Note("y")).OnComplete([&] { After(0.1F, Note("later")); });
  y.OnUpdate([&] { y.Kill(Completing::Yes); });
  Tweens::WithId("x").Kill();
  StepSeconds(0.2);
  EXPECT_EQ(ball->position(), Vec3(0, 1, 0));
  EXPECT_THAT(notes, ElementsAre("y", "later"));
}

TEST_F(TweenTest, PausingAllCanBeUndoneForJustThoseItStopped) {
  const Tween frozen = MoveX(ball, 1, 1);
  frozen.Pause();
  MoveY(ball, 1, 1).OnPause(Note("paused"));
  // Holds just the tweens that this call stopped. The frozen one was paused already, so playing
  // the set leaves it still and x stays 0.
  const Tweens stopped = Tweens::All().Pause();
  Time::SetScale(0);
  // Created after the pause and unscaled, so it finishes although the time scale is 0.
  Scale(ball, 2, 1).Unscaled();
  StepSeconds(1);
  stopped.Play();
  Time::SetScale(1);
  StepSeconds(1);
  EXPECT_EQ(ball->position(), Vec3(0, 1, 0));
  EXPECT_EQ(ball->localScale(), Vec3(2));
  EXPECT_THAT(notes, ElementsAre("paused"));
}

TEST_F(TweenTest, TweensEndQuietlyWithTheirTargetOrTheirScene) {
  const Handle<Object> lasting = World::Create("Lasting");
  lasting->SurviveSceneLoads();
  MoveX(ball, 1, 1).OnComplete(Note("ball"));
  After(1, Note("scene"));
  // Tied to an object that outlives the scene, so it finishes, while the ball's tween and the
  // plain timer go with the scene and stay silent.
  Sequence().AppendPause(1).AppendCall(Note("lasting")).For(lasting);
  ASSERT_TRUE(Stage("objects: {}"));
  StepSeconds(2);
  EXPECT_THAT(notes, ElementsAre("lasting"));
}

}  // namespace
