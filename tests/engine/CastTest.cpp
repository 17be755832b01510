/*
 * Puts characters of the game's own content on stage, one at a time as an object named Actor, and
 * checks which clip their animators reach after triggers, bools or a direct Play. Pieces are
 * looked up by their path below Actor.
 */
#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "tests/support/EngineTest.h"

namespace {

class CastTest : public EngineTest {
 protected:
  Handle<Animator> Enter(std::string_view character) {
    // Doubled braces are literal ones to fmt, so "mary" gives `objects: {Actor: {use:
    // cast/mary}}`. An ASSERT cannot stand here, as it needs a function that returns void.
    EXPECT_TRUE(Stage(fmt::format("objects: {{Actor: {{use: cast/{}}}}}", character)));
    return Find<Animator>("Actor");
  }
};

TEST_F(CastTest, EveryPuppetHasThePiecesThatItsClipsMove) { EXPECT_TRUE(LoadScene("CastLineUp")); }

TEST_F(CastTest, AnExitWithNothingToEndDoesNotCutTheNextLineShort) {
  const auto mary = Enter("mary");
  mary->SetTrigger("exit");
  Step();
  mary->SetTrigger("talk");
  Step(5);
  EXPECT_EQ(mary->Current().clip, "talk");

  // With a line under way the same trigger does end it.
  mary->SetTrigger("exit");
  Step(5);
  EXPECT_EQ(mary->Current().clip, "idle");
}

TEST_F(CastTest, APirateCheersOnceMoreAfterTheCrowdWasCalmed) {
  const auto pirate = Enter("pirate_pig");
  // A bool stays set, unlike a trigger that is used up, yet it must not cut the cheer short.
  pirate->SetBool("exit", true);
  pirate->SetTrigger("clamor");
  StepSeconds(1);
  EXPECT_EQ(pirate->Current().clip, "clamor");
  StepSeconds(3);
  EXPECT_EQ(pirate->Current().clip, "idle");
}

TEST_F(CastTest, WhoFallsAsleepSinksToTheFloorAndSleepsOn) {
  const auto papa = Enter("papa");
  papa->Play("fall-asleep");
  EXPECT_TRUE(StepUntil([] { return Find("Actor/lap")->active(); }, 2)) << "the knees give";
  StepSeconds(2);
  EXPECT_EQ(papa->Current().clip, "lie-asleep");
  EXPECT_TRUE(Find("Actor/eyes-shut")->active());
}

TEST_F(CastTest, TheMouthMovesWhileTheLegsWalk) {
  const auto tumka = Enter("tumka");
  tumka->SetBool("WalkBool", true);
  tumka->SetBool("TalkBool", true);
  EXPECT_TRUE(StepUntil([] { return Find("Actor/mouth-round")->active(); }, 1));
  EXPECT_EQ(tumka->Current().clip, "walk");
}

}  // namespace
