/*
 * Checks what the analytics manager hands to its two sinks, "engine" and "sdk", which write their
 * events to files in the data folder. A test starts the game, causes events by changing scenes or
 * by logging them directly, and then takes the lines out of each file. Taking removes the file, so
 * a later look sees just what has come since.
 */
#include <nlohmann/json.hpp>

#include "framework/outreach/AnalyticsManager.h"
#include "platform/standins/AnalyticsFile.h"
#include "tests/framework/ads/TabletTest.h"

using testing::ElementsAre;

namespace {

class AnalyticsTest : public TabletTest {
 protected:
  /// Takes the events out of a sink's file, each as its name and its parameters.
  std::vector<std::string> Take(const std::string& sink) {
    const std::string path = data.path() + "/analytics-" + sink + ".jsonl";
    // A sink that has written nothing has no file, which counts as no events.
    std::istringstream lines(files.Read(path).value_or(""));
    files.Remove(path);
    std::vector<std::string> events;
    for (std::string line; std::getline(lines, line);) {
      // The ordered kind keeps the fields as they were written; the plain one would sort them, and
      // the expected texts compare the order too.
      auto json = nlohmann::ordered_json::parse(line);
      events.push_back(json["event"].get<std::string>() + " " + json["parameters"].dump());
    }
    return events;
  }
};

TEST_F(AnalyticsTest, TheStartAndEachSceneReachBothSinks) {
  Start();
  // The mode is set after MainMenu was reported, so it first shows in MapScene_5. The simulated
  // page gets no such suffix, and InitScene reaches the engine sink alone.
  AnalyticsManager::SetGameMode(5);
  GoTo("MapScene");
  SceneLoader::SimulateTransition(std::string("Page2"), nullptr);
  Arrive();
  EXPECT_THAT(Take("engine"), ElementsAre(R"(LogScreen {"screen":"InitScene"})", "StartApplication null",
                                          R"(LogScreen {"screen":"MainMenu"})", R"(LogScreen {"screen":"MapScene_5"})",
                                          R"(LogScreen {"screen":"Page2"})"));
  EXPECT_THAT(Take("sdk"), ElementsAre("StartApplication null",
                                       R"(screen_shown {"screen_name":"MainMenu","screen_class":"game.scene"})",
                                       R"(screen_shown {"screen_name":"MapScene_5","screen_class":"game.scene"})",
                                       R"(screen_shown {"screen_name":"Page2","screen_class":"game.scene"})"));
}

TEST_F(AnalyticsTest, EachSinkShapesTheFieldsAsItsServiceWants) {
  Start();
  // 100 characters but 101 bytes, as the last letter takes two. The sdk sink trims the spaces and
  // cuts at 100 characters, so this letter must survive whole; the engine sink passes the text on
  // unchanged.
  const std::string hundred = std::string(99, 'a') + "ж";
  AnalyticsManager::Log("Pie", {{"n", 3}, {"x", 0.25}, {"hot", true}, {"none", {}}, {"text", " " + hundred + "ж "}});
  EXPECT_EQ(Take("sdk").back(), R"(Pie {"n":3,"x":0.25,"hot":"True","none":0,"text":")" + hundred + "\"}");
  EXPECT_EQ(Take("engine").back(), R"(Pie {"n":3,"x":"0.25","hot":"True","none":"","text":" )" + hundred + "ж \"}");

  // Of three events the sdk sink gets one: 41 characters are one too many, the screen event is not
  // passed on to it, and 40 is just allowed.
  AnalyticsManager::Log(std::string(41, 'a'), "");
  AnalyticsManager::Log(AnalyticsEvents::LogScreen, "");
  AnalyticsManager::Log(std::string(40, 'a'), "");
  EXPECT_EQ(Logged("1..40 characters long!"), 1);
  EXPECT_EQ(Take("sdk").size(), 1U);
}

TEST_F(AnalyticsTest, TheFilesStayWithinTheirCap) {
  Start();
  // A million characters are logged. The files have to stay under the cap, yet the engine's must
  // not end up empty, so keeping within it may not mean losing everything.
  for (int event = 0; event < 100; ++event) AnalyticsManager::Log("Long", std::string(10'000, 'a'));
  for (const std::string& file : files.List(data.path())) {
    EXPECT_LE(files.Read(data.path() + "/" + file)->size(), AnalyticsFile::kMaxBytes) << file;
  }
  EXPECT_FALSE(Take("engine").empty());
}

}  // namespace
