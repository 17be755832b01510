/*
 * Plays finger gestures that show a player what to do, and checks their order, timing and
 * callbacks. A FingerTutorial runs one gesture or a chain of them on a Finger borrowed from the
 * FingerManager, and gives it back once it completes or is stopped. The callbacks add letters to a
 * shared string, so the order of events is compared as text. The last test walks through a whole
 * demonstration scene instead.
 */
#include <set>

#include "game/toolkit/tutorials/FingerManager.h"
#include "game/toolkit/tutorials/FingerTutorial.h"
#include "tests/support/EngineTest.h"

namespace {

namespace gestures = Vyx_Tutorials;

class FingerTutorialTest : public EngineTest {
 protected:
  FingerTutorialTest() { Stage("objects: {}"); }

  // The callback keeps a pointer to the fixture, so a tutorial that outlives its owner may still
  // use it as long as the test runs.
  Callback<> Note(char letter) {
    return [this, letter] { notes += letter; };
  }
  static std::string Playing(const FingerTutorial& tutorial) {
    return std::string(tutorial.FingerTransform()->skeleton->Current().name);
  }

  std::string notes;
};

TEST_F(FingerTutorialTest, AChainUsesUpItsLoopsAndThenGivesTheFingerBack) {
  FingerTutorial tutorial(gestures::Tap({0, 0}).OnStart(Note('a')), gestures::Wipe({1, 0}).OnStart(Note('b')));
  tutorial.SetLoops(3).OnComplete(Note('!')).Play();
  ASSERT_TRUE(StepUntil([&] { return !tutorial.IsPlaying(); }));
  EXPECT_EQ(notes, "ababab!");
  EXPECT_TRUE(tutorial.FingerTransform()->isAvaliable());
  EXPECT_FALSE(tutorial.FingerTransform()->object().active());

  notes.clear();
  // The three loops were used up by the first run, so a second Play goes round once and gives
  // "ab!", not "ababab!".
  tutorial.Play();
  tutorial = {};  // It plays on without an owner.
  StepSeconds(10);
  EXPECT_EQ(notes, "ab!");
}

TEST_F(FingerTutorialTest, ASingleGestureGoesByItsOwnLoops) {
  FingerTutorial tutorial(gestures::Tap({0, 0}).SetLoops(2).OnStepComplete(Note('t')));
  // With a single gesture the gesture's own count of 2 decides. The tutorial's 5 loops and its
  // completion callback have no effect, hence "tt" without "!".
  tutorial.SetLoops(5).OnComplete(Note('!')).Play();
  StepSeconds(10);
  EXPECT_EQ(notes, "tt");
  EXPECT_FALSE(tutorial.IsPlaying());
}

TEST_F(FingerTutorialTest, DragNDropPressesSlidesAndLetsGo) {
  FingerTutorial tutorial(gestures::DragNDrop({-1, -2}, {-1, 2}, 1).SetLoops(2));
  const Handle<Object> hand = tutorial.FingerTransform();
  tutorial.Play();
  // A pass takes 1.8 seconds: about 0.4 to press, 1 to slide and 0.4 to let go. The samples fall
  // at 0.2, 0.9 and 1.6 seconds, and 0.9 is the middle of the slide, where y passes 0.
  for (int pass = 0; pass < 2; ++pass) {
    StepSeconds(0.2);
    EXPECT_EQ(Playing(tutorial), "Tap_Down");
    EXPECT_EQ(hand->position(), Vec3(-1, -2, 0));
    StepSeconds(0.7);
    EXPECT_EQ(Playing(tutorial), "Tap_Down_Idle");
    EXPECT_NEAR(hand->position().y, 0, 0.1);
    StepSeconds(0.7);
    EXPECT_EQ(Playing(tutorial), "Tap_Up");
    EXPECT_EQ(hand->position(), Vec3(-1, 2, 0));
    StepSeconds(0.2);
  }
  Step();
  EXPECT_FALSE(tutorial.IsPlaying());
}

TEST_F(FingerTutorialTest, OnlyCompletingRunsCompletionCallbacks) {
  FingerTutorial tutorial(gestures::DragNDrop({0, 0}, {1, 1}, 1).OnComplete(Note('a')),
                          gestures::Tap({0, 0}).SetLoops(-1).OnStart(Note('b')));
  tutorial.OnComplete(Note('!'));
  // Interrupting at 0.5 and waiting 1.5 makes 2 seconds, more than the 1.8 that the drag takes. If
  // Hide let the gesture run on, or Play did not start it afresh, an 'a' would be noted.
  for (const auto interrupt : {&FingerTutorial::Stop, &FingerTutorial::Hide, &FingerTutorial::Play}) {
    tutorial.Play();
    StepSeconds(0.5);
    (tutorial.*interrupt)();
    StepSeconds(1.5);
    EXPECT_EQ(notes, "");
  }
  // The tap repeats without end, so only NextStep gets past it. Three calls are made for two
  // gestures, and still each callback is noted once.
  for (int step = 0; step < 3; ++step) {
    tutorial.NextStep();
    Step();
  }
  EXPECT_EQ(notes, "ab!");
}

TEST_F(FingerTutorialTest, AHiddenTutorialKeepsCallingAndAPausedOneFreezes) {
  FingerTutorial tutorial(gestures::Swipe({0, 0}, {1, -3}).SetLoops(-1));
  const Handle<Finger> finger = tutorial.FingerTransform();
  tutorial.OnUpdate(Note('.')).Play();
  // Hiding switches the finger's object off, but the update callback goes on once a frame.
  tutorial.Hide();
  Step(3);
  EXPECT_EQ(notes, "...");
  EXPECT_FALSE(finger->object().active());

  tutorial.Show();
  Step(10);
  tutorial.Pause();
  const std::pair before(finger->object().position(), finger->skeleton->Current().progress);
  Step(10);
  // The swipe goes 1 to the right and 3 down, and the downward animation is the one played.
  EXPECT_EQ(Playing(tutorial), "Swipe_Down_Stationary");
  EXPECT_EQ(std::pair(finger->object().position(), finger->skeleton->Current().progress), before);
}

TEST_F(FingerTutorialTest, FingersArePooledAndNeverShared) {
  FingerTutorial first(gestures::Tap({0, 0}).SetLoops(-1));
  const Handle<Finger> finger = first.FingerTransform();
  first.Stop();
  FingerTutorial second(gestures::Tap({0, 0}).SetLoops(-1));
  // Stopping returned the finger to the pool, so the next tutorial gets the same one.
  EXPECT_EQ(second.FingerTransform(), finger);
  second.Play();
  // The first tutorial no longer holds this finger, so stopping it again must not hide it from the
  // second. To play once more it has to take another.
  first.Stop();
  EXPECT_TRUE(finger->object().active());
  first.Play();
  EXPECT_NE(first.FingerTransform(), finger);

  FingerManager::KillAll();
  EXPECT_FALSE(first.IsPlaying() || second.IsPlaying());

  // The fingers go with their scene. Hiding a tutorial whose finger is gone must do no harm, and
  // the manager must make a new finger, the only one then present.
  Stage("objects: {}");
  first.Hide();
  EXPECT_TRUE(FingerManager::GetAvaliableFinger());
  EXPECT_EQ(World::FindAll<Finger>(Inactive::Include).size(), 1);
}

TEST_F(FingerTutorialTest, TheDemonstrationPlaysItsGesturesAndTheFingerKnowsAllOthers) {
  ASSERT_TRUE(LoadScene("Gestures"));
  const Handle<Animator> hand = World::Find<Finger>()->skeleton;
  std::set<std::string> seen;
  // The right mouse button moves on to the next gesture. A few frames pass first so that the new
  // animation is the current one when its name is read. Some of the 22 gestures share an
  // animation, which leaves 18 names.
  for (int gesture = 0; gesture < 22; ++gesture) {
    Step(5);
    seen.emplace(hand->Current().name);
    PressKey("MouseRight");
  }
  EXPECT_EQ(seen.size(), 18);

  for (const FingerAnimations animation : EnumValues<FingerAnimations>()) {
    // None is the one value that must have no state of its own, so a single comparison covers both
    // directions.
    EXPECT_EQ(hand->HasState(EnumName(animation)), animation != FingerAnimations::None) << EnumName(animation);
  }
}

}  // namespace
