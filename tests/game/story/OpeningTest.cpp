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

}  // namespace
