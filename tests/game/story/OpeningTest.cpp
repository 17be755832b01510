/*
 * Starts Scene3_a with different stored levels and checks what that number decides: the colour of
 * the sail, Tumka's line, or a return to the map.
 */
#include "engine/device/Store.h"
#include "tests/support/GameTest.h"

namespace {

using OpeningTest = GameTest;

TEST_F(OpeningTest, TheSailsAreGreyUntilTumkaHasPaintedThem) {
  for (const auto& [level, grey] : {std::pair(3, true), std::pair(7, false)}) {
    StartAt("Scene3_a", [&] { Store::Set("Level", level); });
    EXPECT_EQ(Find("Deck/sail/grey-sail")->active(), grey) << level;
  }
}

TEST_F(OpeningTest, TumkaMovesHerMouthThroughEachOfHerLinesOnBoard) {
  for (const auto& [level, line] :
       {std::pair(3, "tb-3"), std::pair(6, "tb-6"), std::pair(7, "tb-7"), std::pair(8, "tb-8")}) {
    StartAt("Scene3_a", [&] { Store::Set("Level", level); });
    ASSERT_TRUE(StepUntil([&] { return Heard(line) == 1; }, 10)) << line;
    EXPECT_TRUE(StepUntil([] { return Find("Tumka/mouth-open")->active(); }, 1)) << line;
  }
}

TEST_F(OpeningTest, WithNoLevelToPlayForTheFirstScenesOnBoardGoBackToTheMap) {
  for (const int level : {0, 2}) {
    // Level 0 in the list means that the key is deleted, so a missing level is tried as well as
    // one that has no scene.
    StartAt("Scene3_a", [&] { level == 0 ? Store::Delete("Level") : Store::Set("Level", level); });
    EXPECT_TRUE(PlayUntilScene("MapScene", 5)) << level;
    EXPECT_EQ(Heard("tb-3") + Heard("tb-6") + Heard("tb-7") + Heard("tb-8"), 0) << level;
  }
  StartAt("Scene3_a", [] { Store::Set("Level", 7); });
  // As long as the map is given to appear above, so a level with a scene of its own would have
  // left by now if it were turned away too.
  StepSeconds(5);
  EXPECT_EQ(World::ActiveScene().name(), "Scene3_a") << "while the level it plays for is told";
}

}  // namespace
