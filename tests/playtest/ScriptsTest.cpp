// Plays every row of scripts/*.yaml in each language. The rows are described in docs/adding.md.

#include <algorithm>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/scene/Schema.h"
#include "platform/common/LocalFiles.h"
#include "tests/playtest/Session.h"
#include "tests/support/TempFolder.h"

namespace {

using Words = std::vector<std::string>;

// A row of a table, joined with one language. The language is no field of the schema: AllScripts
// fills it in.
struct Script {
  static void Describe(Schema<Script>& schema) {
    schema.Field("scene", &Script::scene)
        .Field("next", &Script::next)
        .Field("set", &Script::set)
        .Field("player", &Script::player)
        .Field("lines", &Script::lines)
        .Field("polish", &Script::polish)
        .Field("cut", &Script::cut)
        .Field("warns", &Script::warns)
        .Field("stores", &Script::stores);
  }

  // A polish list that is present but empty still wins, so Polish can be expected to say nothing
  // at all.
  const Words& Lines() const { return language == "Polish" && polish ? *polish : lines; }

  // With the player none every line is checked in full; with warns left empty no printed line is
  // accepted.
  std::string scene, next, player = "none", warns, language;
  Words set, lines, cut, stores;
  std::optional<Words> polish;
};

void PrintTo(const Script& script, std::ostream* out) { *out << script.scene; }

std::vector<Script> AllScripts() {
  const std::string folder = TUMKA_SOURCE_DIR "/tests/playtest/scripts/";
  LocalFiles files;
  Words tables = files.List(folder);
  // Sorting keeps the order of the tests the same, whatever order the folder is listed in.
  std::ranges::sort(tables);
  std::vector<Script> scripts;
  for (const std::string& table : tables) {
    for (Script& script : ReadAs<std::vector<Script>>(Data::Parse(files.Read(folder + table).value_or(""), table))) {
      for (const char* language : {"English", "Russian", "Polish"}) {
        // Overwritten for each copy, so one row becomes three scripts.
        script.language = language;
        scripts.push_back(script);
      }
    }
  }
  return scripts;
}

// GoogleTest takes only letters, digits and underscores in these names and refuses duplicates.
// Scene41 in English with the child and Level=7 becomes Scene41_English_child_Level_7, so two rows
// must differ in scene, player or settings.
std::string NameOf(const testing::TestParamInfo<Script>& info) {
  std::string name = info.param.scene + "_" + info.param.language + "_" + info.param.player;
  for (const std::string& setting : info.param.set) name += "_" + setting;
  std::ranges::replace_if(
      name, [](char c) { return std::isalnum(c) == 0; }, '_');
  return name;
}

struct Heard {
  std::string name;
  double start, end;
};

/// The spoken lines that began before the next scene did.
std::vector<Heard> LinesHeard(const Session& session, const Script& script) {
  const std::string folder = TUMKA_SOURCE_DIR "/content/resources/Sounds/MultiLanguage/" + script.language + "/";
  // Needs at least one scene event, which the caller ensures by first asserting that the run
  // reached its goal.
  const double end = session.Events("scene").back()["t"];
  std::vector<Heard> heard;
  for (const nlohmann::json& sound : session.Events("sound")) {
    const std::string name = sound["name"];
    const double start = sound["t"];
    // A sound is speech if the language's folder has a clip of that name. One that starts together
    // with the next scene belongs to that scene.
    if (start < end && LocalFiles().Exists(folder + name + ".opus")) {
      heard.push_back({name, start, start + sound["seconds"].get<double>()});
    }
  }
  return heard;
}

void ExpectWholeLines(const std::vector<Heard>& heard, const Script& script, double sceneEnd) {
  constexpr double kSlack = 0.1;
  Words names;
  for (std::size_t index = 0; index < heard.size(); ++index) {
    names.push_back(heard[index].name);
    // A line listed under cut may end early but must still be heard, so its name is added before
    // this.
    if (std::ranges::count(script.cut, heard[index].name) > 0) continue;
    // The last line is measured against the end of the scene. With the next start at 4.0, an end
    // at 4.05 passes and one at 4.2 fails.
    const double following = index + 1 < heard.size() ? heard[index + 1].start : sceneEnd;
    EXPECT_LE(heard[index].end, following + kSlack) << heard[index].name << " is cut short or talked over";
  }
  EXPECT_EQ(names, script.Lines());
}

/// A game may put praise and reminders between its prompts.
void ExpectPromptsInOrder(const std::vector<Heard>& heard, const Script& script) {
  auto from = heard.begin();
  for (const std::string& prompt : script.Lines()) {
    // Searches on from just after the previous match: for the prompts a, b, hearing a, x, b passes
    // and b, a does not. A prompt listed twice has to be heard twice.
    from = std::ranges::find(from, heard.end(), prompt, &Heard::name);
    ASSERT_NE(from++, heard.end()) << prompt << " was not heard in its turn";
  }
}

Words Stored(const Session& session) {
  Words stored;
  for (const nlohmann::json& event : session.Events("stored")) {
    // dump() leaves numbers bare, as in hits=5, but puts text in quotes, and the rows' stores have
    // to be written likewise.
    stored.push_back(event["key"].get<std::string>() + "=" + event["value"].dump());
  }
  return stored;
}

void ExpectSameReplay(const Session& played, Words arguments) {
  const TempFolder folder;
  arguments.insert(arguments.end(), {"--replay", folder.Write("trace.jsonl", played.Story())});
  // A plain truth check keeps two whole traces out of the failure message.
  EXPECT_TRUE(Session(arguments).Story() == played.Story()) << "the replay took another course";
}

class ScriptsTest : public testing::TestWithParam<Script> {};

TEST_P(ScriptsTest, PlaysToItsEnd) {
  const Script& script = GetParam();
  Words arguments = {"--scene", script.scene, "--until", script.next, "--language", script.language};
  for (const std::string& setting : script.set) arguments.insert(arguments.end(), {"--set", setting});
  // The player goes into a copy, because the replay has to run from the trace alone.
  Words withPlayer = arguments;
  withPlayer.insert(withPlayer.end(), {"--player", script.player});

  const Session session(withPlayer);

  ASSERT_EQ(session.outcome, playtest::Outcome::Done) << session.errors;
  std::istringstream complaints(session.errors);
  for (std::string line; std::getline(complaints, line);) {
    // Searching for an empty text succeeds in any line, so without the first test a row with no
    // warns would accept every complaint.
    EXPECT_TRUE(!script.warns.empty() && line.find(script.warns) != std::string::npos) << line;
  }
  // InitScene comes first in the run, and no other scene may come between the two of the row.
  EXPECT_THAT(session.Values("scene", "name"), testing::ElementsAre("InitScene", script.scene, script.next));
  EXPECT_THAT(Stored(session), testing::IsSupersetOf(script.stores));
  if (script.player == "none") {
    ExpectWholeLines(LinesHeard(session, script), script, session.Events("scene").back()["t"]);
  } else {
    ExpectPromptsInOrder(LinesHeard(session, script), script);
    if (script.language == "English") ExpectSameReplay(session, arguments);
  }
}

INSTANTIATE_TEST_SUITE_P(Each, ScriptsTest, testing::ValuesIn(AllScripts()), NameOf);

}  // namespace
