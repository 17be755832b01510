/*
 * Builds a doll from YAML, drives its animator with triggers, bools, numbers and direct calls,
 * steps the engine and reads back the pose. The fixture writes the template, stages one doll and
 * keeps a handle to its animator. A clip's work shows in the arm's local x, which rests at 1 and
 * takes keys as offsets from there, and in the strings that the doll's Bell gathers from events.
 * Triggers and bools act at a step, not when they are set, so the tests step before they look.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;

struct Bell : Component {
  // Makes Ring callable by name from the clip events and from the laugh state's `enter`. The text
  // in brackets arrives as `why`, so `Ring(begin)` adds "begin".
  static void Describe(Schema<Bell>& schema) { schema.Operation("Ring", &Bell::Ring); }
  void Ring(const std::string& why) { rings.push_back(why); }

  std::vector<std::string> rings;
};
REGISTER_COMPONENT(Bell);

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    WriteContent("kit/doll.yaml", R"(
Bell: {}
objects:
  arm: {at: [1, 0], sprite: dot}
  mouth: {objects: {shut: {}, open: {active: false}}}
Animator:
  default: idle
  blend: 0
  clips:
    idle: {length: 2, loop: true}
    wave:
      length: 1
      ease: linear
      keys: {arm: {x: {0: 0, 1: 4}, alpha: 0.5}, "tail?": {turn: 5}}
      events: {0: Ring(begin), 1: Ring(end)}
    talk: {length: 0.5, loop: true, keys: {mouth: {show: open}, arm: {x: -1}}}
  states:
    idle: {on: {Mood > 1 and not laugh: waving}}
    waving: {clip: wave, loop: true, blend: 0.5, on: {laugh: idle}}
    laugh: {clip: wave, enter: Ring(enter), on: {end: idle, trigger exit: idle}}
  any: {trigger laugh: laugh}
  ignored: {Random: one way to dance}
  overlay:
    default: quiet
    states:
      quiet: {on: {TalkBool: talk}}
      talk: {on: {not TalkBool: quiet}})");
    // The template has to be written before this, as the scene refers to it by `use`.
    Stage("objects: {Doll: {use: kit/doll}}");
    doll = Find<Animator>("Doll");
  }

  static float ArmX() { return Find("arm")->localPosition().x; }
  static const std::vector<std::string>& Rings() { return Find<Bell>("Doll")->rings; }

  Handle<Animator> doll;
};

TEST_F(AnimatorTest, AClipMovesItsPiecesFromRestFiresItsEventsAndLetsGo) {
  doll->SetTrigger("laugh");
  EXPECT_EQ(doll->Current().name, "idle");
  StepSeconds(0.5);
  EXPECT_EQ(doll->Current().name, "laugh");
  EXPECT_EQ(doll->Current().length, 1);
  // Halfway through the linear keys from 0 to 4 the offset is 2, on top of the rest position of 1.
  EXPECT_NEAR(ArmX(), 3, 1e-3);
  EXPECT_EQ(Find<SpriteRenderer>("arm")->color.a, 0.5);
  StepSeconds(0.6);
  EXPECT_EQ(ArmX(), 1);
  EXPECT_EQ(Find<SpriteRenderer>("arm")->color.a, 1);
  EXPECT_THAT(Rings(), ElementsAre("enter", "begin", "end"));

  // Idle keys nothing on the arm, so the animator must leave alone an x that is set from outside.
  Find("arm")->SetX(7);
  Step();
  EXPECT_EQ(ArmX(), 7);
}

TEST_F(AnimatorTest, ATriggerWaitsUntilItIsUsedAndIsNotTheBoolOfItsName) {
  doll->SetBool("laugh", true);
  doll->SetInt("Mood", 2);
  // No transition out of idle uses this trigger, so it waits. Once laugh is entered below, it is
  // still there and sends the doll straight back to idle.
  doll->SetTrigger("exit");
  Step(5);
  EXPECT_EQ(doll->Current().name, "idle");
  doll->SetTrigger("laugh");
  Step(2);
  EXPECT_EQ(doll->Current().name, "idle");
  doll->SetBool("laugh", false);
  Step();
  EXPECT_EQ(doll->Current().name, "waving");

  doll->object().SetActive(false);
  doll->object().SetActive(true);
  EXPECT_EQ(doll->Current().clip, "idle");
  EXPECT_EQ(doll->GetInt("Mood"), 0);
}

TEST_F(AnimatorTest, TheOverlayWinsOnlyWhileItKeysAChannel) {
  doll->Play("wave", {.at = 0.5F});
  // Freezes the clip halfway, where the arm stands at 3. The overlay still changes state, and its
  // key puts the arm at 1 - 1 = 0. The wave's events lie at 0 and 1, so neither is fired.
  doll->speed = 0;
  doll->SetBool("TalkBool", true);
  Step();
  EXPECT_EQ(ArmX(), 0);
  EXPECT_TRUE(Find("open")->active() && !Find("shut")->active());
  doll->SetBool("TalkBool", false);
  Step();
  EXPECT_NEAR(ArmX(), 3, 1e-3);
  EXPECT_TRUE(Find("shut")->active() && !Find("open")->active());
  EXPECT_THAT(Rings(), ElementsAre());
}

TEST_F(AnimatorTest, ACrossFadeGlidesAndNamesBothStates) {
  doll->CrossFade("talk", 0.25F);
  // The arm is halfway from 1 to 0 after 0.25 seconds, so the whole fade takes 0.5: a quarter of
  // idle's length of 2, not a quarter of a second.
  StepSeconds(0.25);
  EXPECT_EQ(doll->Current().name, "idle");
  EXPECT_EQ(doll->Next().name, "talk");
  EXPECT_NEAR(ArmX(), 0.5, 1e-3);
  StepSeconds(0.3);
  EXPECT_EQ(doll->Current().name, "talk");
  EXPECT_EQ(doll->Next().name, "");
}

TEST_F(AnimatorTest, QueuedClipsFollowOneAnotherAndReportEachPass) {
  std::vector<std::string> completed;
  doll->completed.Add([&](std::string_view state) { completed.emplace_back(state); });
  doll->Play("wave");
  doll->Queue("talk", {.loop = false});
  doll->Queue("wave", {.loop = true});
  // The passes end at 1, 1.5, 2.5 and 3.5 seconds. The wave rings twice in each of its three full
  // passes and once as the fourth begins, which makes the 7 below.
  StepSeconds(3.6);
  EXPECT_THAT(completed, ElementsAre("wave", "talk", "wave", "wave"));
  EXPECT_EQ(Rings().size(), 7);
  EXPECT_EQ(Animator::ClipLength(Template::Find("kit/doll"), "talk"), 0.5);
}

TEST_F(AnimatorTest, ACloneMovesItsOwnPieces) {
  const Handle<Object> clone = doll->object().Clone();
  clone->Get<Animator>()->Play("wave");
  StepSeconds(1);
  EXPECT_EQ(clone->Find("arm")->localPosition().x, 5);
  EXPECT_EQ(ArmX(), 1);
  EXPECT_THAT(Rings(), ElementsAre());
}

TEST_F(AnimatorTest, AClipIsSharedWhileInUseAndLetGoWithItsLastUser) {
  const Data wave = Data::Parse("{length: 1, keys: {arm: {x: {0: 0, 1: 4}}}}", "wave.yaml");
  std::shared_ptr<const AnimationClip> clip = AnimationClip::Read(wave);
  EXPECT_EQ(AnimationClip::Read(wave), clip);
  // The temporary that `exchange` returns dies with this statement, so the weak pointer expires
  // unless something else still owns the clip.
  const std::weak_ptr<const AnimationClip> unused = std::exchange(clip, nullptr);
  EXPECT_TRUE(unused.expired()) << "kept, it would keep its data, which a scene read anew does not share";
}

TEST_F(AnimatorTest, UnknownNamesAreReportedUnlessDeclaredIdle) {
  doll->Play("fly");
  // The doll uses `exit` only as a trigger, so a bool of that name is unknown.
  doll->SetBool("exit", true);
  doll->SetInt("Random", 2);
  EXPECT_EQ(Logged("state 'fly' of Doll"), 1);
  EXPECT_EQ(Logged("Bool 'exit' of Doll"), 1);
}

}  // namespace
