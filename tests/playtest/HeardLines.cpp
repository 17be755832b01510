/*
 * Checks a run's trace for speech that is cut off or talked over. It goes through the events in
 * order with a list of the lines still sounding: a change of scene must find them finished, and a
 * new line must find none, unless both are of a chorus. Which sounds are speech comes from the
 * language's tables, which are kept between calls.
 */
#include "tests/playtest/HeardLines.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/resources/Content.h"
#include "engine/resources/Data.h"
#include "platform/common/LocalFiles.h"

namespace {

/// Heard lines may touch by a few steps, as when one begins in the frame in which the last ended.
constexpr double kSlack = 0.05;

struct Lines {
  std::set<std::string> all, chorus;
};

// The reference stays good when other languages join later, since a std::map does not move its
// entries.
const Lines& LinesOf(const std::string& language) {
  static std::map<std::string, Lines> tables;
  Lines& lines = tables[language];
  if (!lines.all.empty()) return lines;
  const std::string folder = TUMKA_SOURCE_DIR "/content/lines/";
  LocalFiles files;
  for (const std::string& table : files.List(folder)) {
    const Data entries = Data::Parse(files.Read(folder + table).value_or(""), table);
    for (const Data& line : entries.items()) {
      const Data polish = line["polish_key"];
      // Polish takes an entry's polish_key where there is one and key otherwise; other languages
      // go by key.
      const std::string key = language == "Polish" && polish ? polish.text() : line["key"].text();
      lines.all.insert(key);
      if (line["chorus"] && line["chorus"].text() == "true") lines.chorus.insert(key);
    }
  }
  return lines;
}

struct Heard {
  std::string name, scene;
  double start, end;
};

}  // namespace

void ExpectEachLineHeardWhole(const Session& session, const std::string& language) {
  const Lines& lines = LinesOf(language);
  std::vector<Heard> speaking;
  std::string scene;
  for (const nlohmann::json& event : session.trace) {
    const double now = event["t"];
    if (event["event"] == "scene") {
      for (const Heard& line : speaking) {
        EXPECT_LE(line.end, now + kSlack) << line.name << " in " << line.scene << " is cut by the change of scene";
      }
      speaking.clear();
      scene = event["name"];
    } else if (event["event"] == "sound" && lines.all.contains(event["name"])) {
      const Heard line{event["name"], scene, now, now + event["seconds"].get<double>()};
      // Finished lines drop out first: one due to end at 5.0 no longer counts at 4.96, as 5.0 <=
      // 4.96 + 0.05.
      std::erase_if(speaking, [&](const Heard& other) { return other.end <= now + kSlack; });
      for (const Heard& other : speaking) {
        const bool chorus = lines.chorus.contains(line.name) && lines.chorus.contains(other.name);
        EXPECT_TRUE(chorus) << line.name << " in " << scene << " begins " << now - other.start << " s into "
                            << other.name;
      }
      speaking.push_back(line);
    }
  }
}
