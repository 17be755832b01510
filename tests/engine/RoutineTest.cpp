/*
 * Runs a component's routines and delayed calls frame by frame and compares what the Actor
 * recorded with the expected list. Routines speak through Say once they get past a wait, and Say
 * adds the frame number, so one list shows both the order and the time of what happened. There are
 * sixty frames to a second: Seconds(1) begun in frame 0 ends in frame 60.
 */
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Actor : Component {
  static void Describe(Schema<Actor>& schema) { schema.Operation("Bow", &Actor::Bow); }

  void Say(const std::string& word) { said.push_back(fmt::format("{}@{}", word, Time::Frame())); }
  void Bow() { Say("bow"); }

  Routine Waits() {
    Say("start");
    co_await Inner();
    Say("back");
    // Waits that are over from the start still cost frames: this one and the next together lead
    // from "back@60" to "idle@62".
    co_await Seconds(-1);
    co_await Nothing();
    Say("idle");
    co_await EndOfFrame();
    Say("end");
    co_await EndOfFrame();
    Say("end");
    co_await Until([] { return Time::Frame() >= 70; });
    co_await NextPhysicsStep();
    Say("physics");
  }
  Routine Inner() {
    Say("inner");
    co_await Seconds(1);
  }
  static Routine Nothing() { co_return; }

  // Both parameters are taken by value because the routine outlives the call that made it; a
  // reference to a temporary would dangle by the time the wait ends.
  template <class Pause>
  Routine SayAfter(Pause pause, std::string word) {
    co_await pause;
    Say(word);
  }

  Routine StopsItself() {
    // Stopping takes hold at the next co_await, so "still here" is recorded and "too late" is not.
    StopRoutines();
    Say("still here");
    co_await NextFrame();
    Say("too late");
  }

  Routine Touches(Handle<Object> object) {
    co_await NextFrame();
    Say(object->name());
  }
  Routine Awaits(Routine inner) {
    co_await inner;
    Say("outer");
  }

  std::vector<std::string> said;
};

class RoutineTest : public EngineTest {
 protected:
  Handle<Actor> actor = World::Create("Actor")->Add<Actor>();
};

TEST_F(RoutineTest, EachWaitResumesInItsOwnFrame) {
  const RoutineHandle waits = actor->Run(actor->Waits());
  actor->Run(actor->SayAfter(waits, "after"));
  Step(80);
  EXPECT_THAT(actor->said,
              ElementsAre("start@0", "inner@0", "back@60", "idle@62", "end@62", "end@63", "physics@71", "after@71"));
}

TEST_F(RoutineTest, OnlyRealSecondsPassAtTimeScaleZero) {
  Time::SetScale(0);
  actor->Run(actor->SayAfter(Seconds(0.5F), "scaled"));
  actor->Run(actor->SayAfter(RealSeconds(0.5F), "real"));
  actor->CallAfter(0.5F, "Bow");
  Step(60);
  EXPECT_THAT(actor->said, ElementsAre("real@30"));
}

TEST_F(RoutineTest, RoutinesStopWhenToldOrDeactivatedButNotWhenDisabled) {
  actor->Run(actor->StopsItself());
  actor->Run(actor->SayAfter(NextFrame(), "by handle")).Stop();
  actor->Run(actor->SayAfter(NextFrame(), "by name"), "named");
  actor->Run(actor->SayAfter(NextFrame(), "disabled"));
  actor->Run(actor->SayAfter(Seconds(1), "deactivated"));
  actor->StopRoutine("named");
  actor->SetEnabled(false);
  Step();
  actor->object().SetActive(false);
  EXPECT_FALSE(actor->Run(actor->Inner()).running());
  actor->object().SetActive(true);
  StepSeconds(2);
  EXPECT_THAT(actor->said, ElementsAre("still here@0", "disabled@1"));
}

TEST_F(RoutineTest, ADeadHandleEndsOnlyTheRoutineThatUsesIt) {
  const Handle<Object> apple = World::Create("Apple");
  apple->Destroy();
  Step();
  // The dead apple is used in frame 2 by the inner routine. The outer one that awaits it ends too,
  // so "outer" is missing.
  actor->Run(actor->Awaits(actor->Touches(apple)));
  actor->Run(actor->SayAfter(NextFrame(), "other"));
  Step(3);
  EXPECT_THAT(actor->said, ElementsAre("other@2"));
  EXPECT_EQ(Logged("handle to Object that is gone"), 1);
}

TEST_F(RoutineTest, ARoutineCanBeSteppedByHand) {
  Routine routine = actor->Awaits(actor->Inner());
  EXPECT_THAT(actor->said, IsEmpty());
  EXPECT_TRUE(routine.Step());
  EXPECT_FALSE(routine.wait().Over());
  // Stepping by hand does not wait for the unfinished second: Inner ends and Awaits runs to its
  // own end within this one call, still in frame 0.
  EXPECT_FALSE(routine.Step());
  EXPECT_THAT(actor->said, ElementsAre("inner@0", "outer@0"));
}

TEST_F(RoutineTest, DelayedCallsKeepTheirOrderRepeatAndCanBeCancelled) {
  actor->CallAfter(0.5F, [&] { actor->Say("first"); });
  actor->CallAfter(0.5F, [&] { actor->CancelCall("doomed"); });
  actor->CallAfter(
      0.5F, [&] { actor->Say("doomed"); }, "doomed");
  // 0.495 s is 29.7 frames, so this runs in frame 30 with the others, but before "first" because
  // it is due earlier.
  actor->CallAfter(0.495F, [&] { actor->Say("sooner"); });
  actor->CallEvery(0.25F, 0.5F, "Bow");
  actor->CallAfter(0, "Juggle");
  Step(50);
  EXPECT_TRUE(actor->IsCallPending("Bow"));
  actor->CancelCalls();
  Step(50);
  EXPECT_THAT(actor->said, ElementsAre("sooner@30", "first@30", "bow@30", "bow@45"));
  EXPECT_EQ(Logged("operation Juggle"), 1);
}

}  // namespace
