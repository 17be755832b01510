#include <algorithm>

#include <gmock/gmock.h>

#include "engine/resources/Content.h"
#include "platform/common/LocalFiles.h"
#include "tests/playtest/Session.h"
#include "tests/support/TempFolder.h"

namespace {

using Words = std::vector<std::string>;
using playtest::Outcome;

Words SceneNames() {
  Words names;
  for (const std::string& file : LocalFiles().List(TUMKA_SOURCE_DIR "/content/scenes")) names.push_back(FileStem(file));
  std::erase(names, "InitScene");
  std::ranges::sort(names);
  return names;
}

/// The point of the map at which the first half ends.
constexpr int kEndOfFirstHalf = 12;

/// The games whose map points open after the first half.
Words SecondHalfGames(const Data& data, Words games = {}) {
  if (!data.isMap()) return games;
  if (const Data options = data["MiniGamesCrossOptions"];
      options && options["m_CompleteToOpen"].integer() > kEndOfFirstHalf) {
    games.push_back(options["m_MiniGameScene"].text());
  }
  for (const Data::Entry& entry : data.entries()) games = SecondHalfGames(entry.value, std::move(games));
  return games;
}

/// Those that the first half leads to.
Words FirstHalfGames() {
  const std::string map = TUMKA_SOURCE_DIR "/content/scenes/MapScene.yaml";
  const Words later = SecondHalfGames(Data::Parse(LocalFiles().Read(map).value_or(""), map));
  Words games;
  for (const std::string& scene : SceneNames()) {
    if (scene.starts_with("mini_game") && std::ranges::count(later, scene) == 0) games.push_back(scene);
  }
  return games;
}

Words Joined(Words words, const Words& more) {
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

struct Way {
  std::string name;
  Words options;
};

void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

class PlayThroughTest : public testing::TestWithParam<Way> {};

TEST_P(PlayThroughTest, TheChildPlaysEveryGameFromAnEmptyStore) {
  // As far as the story is built: through the flag game into the episode that follows it.
  const Session session(Joined({"--player", "child", "--until-stored", "scenes_games_complete=13", "--seconds", "3600"},
                               GetParam().options));

  ASSERT_EQ(session.outcome, Outcome::Done) << session.errors;
  const std::vector<nlohmann::json> visited = session.Values("scene", "name");
  for (const std::string& scene : FirstHalfGames()) EXPECT_THAT(visited, testing::Contains(scene));
  EXPECT_THAT(session.Values("log", "level"), testing::Not(testing::Contains("error"))) << session.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Each, PlayThroughTest,
    testing::Values(Way{"Easy", {}}, Way{"HardInRussian", {"--set", "LVLMode=0", "--language", "Russian"}},
                    Way{"AndroidInPolish",
                        {"--device", TUMKA_SOURCE_DIR "/content/devices/android.yaml", "--language", "Polish"}}),
    [](const auto& info) { return info.param.name; });

class MonkeyTest : public testing::TestWithParam<std::string> {};

// The child has got on when it has come through to the map. Started on the map, that takes an episode.
TEST_P(MonkeyTest, TheChildCanGoOnFromWhereverTheMonkeyLeftOff) {
  const Words start = {"--scene", GetParam(), "--set", "Level=7"};
  const Session monkey(Joined(start, {"--player", "monkey", "--seconds", "12"}));
  ASSERT_EQ(monkey.outcome, Outcome::Done) << monkey.errors;

  const TempFolder folder;
  const std::string trace = folder.Write("monkey.jsonl", monkey.Story());
  const Session child(Joined(start, {"--replay", trace, "--player", "child", "--until", "MapScene"}));
  EXPECT_EQ(child.outcome, Outcome::Done) << child.errors;
}

INSTANTIATE_TEST_SUITE_P(In, MonkeyTest, testing::ValuesIn(SceneNames()), [](const auto& info) { return info.param; });

}  // namespace
