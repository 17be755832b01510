#include <gmock/gmock.h>

#include "tests/playtest/Session.h"
#include "tests/support/TempFolder.h"

namespace {

using Words = std::vector<std::string>;
using playtest::Outcome;

Words Joined(Words words, const Words& more) {
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

/// The run's trace up to that frame, as if it had been stopped there with the finger wherever it was.
std::string CutShort(const Session& run, int lastFrame) {
  std::string story;
  for (const nlohmann::json& line : run.trace) {
    if (line["frame"].get<int>() <= lastFrame) story += line.dump() + '\n';
  }
  return story;
}

TEST(TakingOverTest, TheChildDrawsTheVaneOnFromALineLeftHalfDrawn) {
  const Words start = {"--scene", "testScene", "--seconds", "60"};
  const Words goal = {"--player", "child", "--until", "MapScene"};
  const Session whole(Joined(start, goal));
  ASSERT_EQ(whole.outcome, Outcome::Done) << whole.errors;

  // Halfway through the stroke round the dots, the line has passed three or four of them.
  const int cut =
      (whole.First("phase", "down")["frame"].get<int>() + whole.First("phase", "up")["frame"].get<int>()) / 2;
  const TempFolder folder;
  const Session child(Joined(start, Joined({"--replay", folder.Write("half.jsonl", CutShort(whole, cut))}, goal)));
  EXPECT_EQ(child.outcome, Outcome::Done) << child.errors;
}

TEST(TakingOverTest, TheChildTellsTheSwellingGunFromGlimmeringOnesThatReachOverIt) {
  for (const char* seed : {"13", "19"}) {  // Where the guns lie so.
    const Session child({"--scene", "mini_game17", "--seed", seed, "--player", "child", "--until", "Scene73"});
    EXPECT_EQ(child.outcome, Outcome::Done) << seed << ": " << child.errors;
  }
}

TEST(TakingOverTest, OnTheMapOfAFinishedBookTheChildPlaysTheLastPointAgain) {
  const Session child({"--scene", "MapScene", "--set", "scenes_games_complete=27", "--player", "child", "--until",
                       "MapScene", "--seconds", "300"});
  EXPECT_EQ(child.outcome, Outcome::Done) << child.errors;
}

}  // namespace
