/*
 * Plays the game's own content, once through the whole book and then from each scene, and checks
 * that the player can get on and that no spoken line is spoilt. The files in the scenes folder
 * supply the starting points, and the map's data names the games that a full run has to visit. The
 * scene names are gathered while the tests are being registered, so a new scene file gets its
 * tests without a change here.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/resources/Content.h"
#include "platform/common/LocalFiles.h"
#include "tests/playtest/HeardLines.h"
#include "tests/playtest/Session.h"
#include "tests/support/TempFolder.h"

namespace {

using Words = std::vector<std::string>;
using playtest::Outcome;

Words SceneNames() {
  Words names;
  for (const std::string& file : LocalFiles().List(TUMKA_SOURCE_DIR "/content/scenes")) names.push_back(FileStem(file));
  // Runs pass through InitScene before the scene they are asked for, so it is not used as a start.
  std::erase(names, "InitScene");
  std::ranges::sort(names);
  return names;
}

/// The scenes that the map's points lead to, by the field of the point that names them: its game or its story.
Words MapPointScenes(const Data& data, const char* field, Words scenes = {}) {
  // Goes down through nested maps only; anything else hands the list back as it came.
  if (!data.isMap()) return scenes;
  if (const Data options = data["MiniGamesCrossOptions"]) scenes.push_back(options[field].text());
  // The list is moved into each call and back out, so one list collects the names in the order of
  // the file.
  for (const Data::Entry& entry : data.entries()) scenes = MapPointScenes(entry.value, field, std::move(scenes));
  return scenes;
}

Words MapPointScenes(const char* field) {
  const std::string map = TUMKA_SOURCE_DIR "/content/scenes/MapScene.yaml";
  return MapPointScenes(Data::Parse(LocalFiles().Read(map).value_or(""), map), field);
}

// So that a stored progress at any point leads on.
TEST(MapPointsTest, EachLeadsToAGameAndAStoryThatExist) {
  const Words scenes = SceneNames();
  for (const char* field : {"m_MiniGameScene", "m_CatScene"}) {
    for (const std::string& scene : MapPointScenes(field)) EXPECT_THAT(scenes, testing::Contains(scene)) << field;
  }
}

Words Joined(Words words, const Words& more) {
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

struct Way {
  std::string name;
  Words options;

  // Has to agree with the language the options select, as the heard lines are judged by its
  // tables. HardInRussian gives Russian; Easy names no language and gives English. A --language
  // must be followed by its value.
  std::string Language() const {
    const auto found = std::ranges::find(options, "--language");
    return found == options.end() ? "English" : *std::next(found);
  }
};

void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

class PlayThroughTest : public testing::TestWithParam<Way> {};

TEST_P(PlayThroughTest, TheChildPlaysEveryGameFromAnEmptyStore) {
  // Through every point of the map to the end of the book.
  const Session session(Joined({"--player", "child", "--until", "Scene114", "--seconds", "7200"}, GetParam().options));

  ASSERT_EQ(session.outcome, Outcome::Done) << session.errors;
  const std::vector<nlohmann::json> visited = session.Values("scene", "name");
  for (const std::string& scene : MapPointScenes("m_MiniGameScene")) {
    // Points that lead to a scene of another name are passed over.
    if (scene.starts_with("mini_game")) EXPECT_THAT(visited, testing::Contains(scene));
  }
  EXPECT_THAT(session.Values("log", "level"), testing::Not(testing::Contains("error"))) << session.errors;
  ExpectEachLineHeardWhole(session, GetParam().Language());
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
  // Both runs share these, since the replay fits only a run that begins in the same scene with the
  // same settings.
  const Words start = {"--scene", GetParam(), "--set", "Level=7"};
  const Session monkey(Joined(start, {"--player", "monkey", "--seconds", "12"}));
  ASSERT_EQ(monkey.outcome, Outcome::Done) << monkey.errors;

  const TempFolder folder;
  const std::string trace = folder.Write("monkey.jsonl", monkey.Story());
  // The child takes over where the trace ends. Reaching the map during the replay does not count,
  // so the child has to get there afterwards.
  const Session child(Joined(start, {"--replay", trace, "--player", "child", "--until", "MapScene"}));
  EXPECT_EQ(child.outcome, Outcome::Done) << child.errors;
}

INSTANTIATE_TEST_SUITE_P(In, MonkeyTest, testing::ValuesIn(SceneNames()), [](const auto& info) { return info.param; });

class LinesTest : public testing::TestWithParam<std::string> {};

// Left alone, and under random taps, holds and back keys, from every scene on.
TEST_P(LinesTest, NoLineIsCutOrTalkedOverWithNoInputOrWithTheMonkey) {
  for (const char* language : {"English", "Russian", "Polish"}) {
    // The first entry plays without input for 90 s, the second with the monkey for 30 s.
    for (const Words& player : {Words{"--seconds", "90"}, Words{"--player", "monkey", "--seconds", "30"}}) {
      const Session session(Joined({"--scene", GetParam(), "--set", "Level=7", "--language", language}, player));
      ASSERT_EQ(session.outcome, Outcome::Done) << session.errors;
      // The brackets make a std::string first, as two plain literals cannot be added. The note
      // reads, for example, Polish --player for the monkey and Polish --seconds for no input.
      SCOPED_TRACE(language + (" " + player.front()));
      ExpectEachLineHeardWhole(session, language);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(From, LinesTest, testing::ValuesIn(SceneNames()), [](const auto& info) { return info.param; });

}  // namespace
