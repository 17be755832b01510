#include <algorithm>
#include <regex>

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

/// The games on the map whose points open only at that progress or later.
Words GamesOpenedFrom(int progress) {
  const std::string map = LocalFiles().Read(TUMKA_SOURCE_DIR "/content/scenes/MapScene.yaml").value_or("");
  const std::regex point(R"(m_CompleteToOpen: (\d+), m_MiniGameScene: (mini_game\w+))");
  Words games;
  for (auto match = std::sregex_iterator(map.begin(), map.end(), point); match != std::sregex_iterator(); ++match) {
    if (std::stoi((*match)[1]) >= progress) games.push_back((*match)[2]);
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

// The first half ends at point 12, and its game leads back to the menu: the later games are not on this way.
TEST_P(PlayThroughTest, TheChildPlaysEveryGameOfTheFirstHalfFromAnEmptyStore) {
  const Session session(Joined({"--player", "child", "--until-stored", "scenes_games_complete=12", "--seconds", "3600"},
                               GetParam().options));

  ASSERT_EQ(session.outcome, Outcome::Done) << session.errors;
  const std::vector<nlohmann::json> visited = session.Values("scene", "name");
  const Words later = GamesOpenedFrom(12);
  for (const std::string& scene : SceneNames()) {
    const bool game = scene.starts_with("mini_game") && std::ranges::count(later, scene) == 0;
    if (game) EXPECT_THAT(visited, testing::Contains(scene));
  }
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
