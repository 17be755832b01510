/*
 * Runs the playtest program in this process and checks its outcome, its messages, its trace and
 * the files it writes. Each test gets its own copy of the tests' content in a temporary folder, so
 * it can add scenes and drawings without touching the source tree. Play hands that folder to the
 * program, and Photograph builds on it to turn a scene into pixels that the drawing tests inspect.
 * Other tests read the trace or feed it back in as a replay, and a few call the option parser
 * directly.
 */
#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include <cairo.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/scene/World.h"
#include "platform/common/FolderLock.h"
#include "tests/playtest/Session.h"
#include "tests/support/TempFolder.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using Arguments = std::vector<std::string>;

// Registered for Chase, so this is how the child player plays that scene. Dot is looked up as the
// routine runs, so the tap goes where it stands at that moment.
Routine CatchDot(Hand& hand) { co_await hand.Tap(ScreenPoint(World::Find("Dot"))); }
CHILD_STRATEGY(CatchDot, "Chase");

// A picture read back from disk as 0xRRGGBB values, row by row from the top left.
struct Png {
  explicit Png(const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    size = {cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    const auto* first = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    // Rows of four-byte pixels have no padding, so the data reads as one run of width times height
    // words. The mask drops the top byte, which holds alpha or nothing, so that colours can be
    // compared as plain 0xRRGGBB.
    std::transform(first, first + size.x * size.y, std::back_inserter(pixels),
                   [](auto argb) { return argb & 0xffffff; });
    // The data belongs to the surface, so the pixels have to be copied out before this.
    cairo_surface_destroy(surface);
  }

  // In a picture 400 wide, (3, 2) is index 2 * 400 + 3 = 803. Keep x below the width: 400 would
  // give the first pixel of the next row. Past the last pixel, at() throws.
  std::uint32_t at(int x, int y) const { return pixels.at(y * size.x + x); }

  Pixels size;
  std::vector<std::uint32_t> pixels;
};

class PlaytestTest : public testing::Test {
 protected:
  PlaytestTest() {
    std::filesystem::copy(TUMKA_SOURCE_DIR "/tests/content", content.path(), std::filesystem::copy_options::recursive);
  }

  // The arguments are taken by value, so a caller can use its own list again for another run or
  // for ParseOptions; that list does not gain the --content added here.
  Session Play(Arguments arguments) const {
    arguments.insert(arguments.end(), {"--content", content.path()});
    return Session(arguments);
  }

  // Shapes are drawn in a square of 1000 by 1000 units. The file has to be written before the run
  // that shows it.
  void WriteSvg(const std::string& name, const std::string& shapes) const {
    content.Write(name + ".svg",
                  "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1000 1000'>" + shapes + "</svg>");
  }

  /// The scene as it looks once any fade is over.
  Png Photograph(const std::string& scene) const {
    content.Write("scenes/Still.yaml", scene);
    // The shot is due at the very end of the run, which is the latest allowed: one due after the
    // end is refused as a bad option.
    const Session session =
        Play({"--scene", "Still", "--size", "400x300", "--seconds", "3", "--shot", "3:" + out / "a.png"});
    EXPECT_EQ(session.outcome, Outcome::Done) << session.errors;
    return Png(out / "a.png");
  }

  // The runs play from content and write to out, so nothing written lands among the scenes.
  TempFolder content, out;
};

TEST_F(PlaytestTest, ASceneIsPlayedTracedPhotographedAndRecorded) {
  const Session session =
      Play({"--scene", "Stroll", "--until", "Chase", "--size", "640x360", "--sheet", out / "sheet.png", "--shot",
            "1.5:" + out / "a.png", "--shot", "2:" + out / "b.png", "--wav", out / "a.wav"});
  ASSERT_EQ(session.outcome, Outcome::Done) << session.errors;

  const double began = session.First("name", "Stroll")["t"], ended = session.First("name", "Chase")["t"];
  const double popped = session.First("name", "pop")["t"], popLength = session.First("name", "pop")["seconds"];
  // Stroll pops two seconds in and gives way to Chase once the pop has sounded to its end.
  EXPECT_NEAR(popped - began, 2, 0.1);
  EXPECT_NEAR(ended - popped, popLength, 0.1);
  EXPECT_EQ(session.trace.back()["event"], "end");
  EXPECT_EQ(session.trace.back()["t"], ended);
  EXPECT_EQ(session.First("key", "quits")["value"], 1);

  EXPECT_EQ(Png(out / "a.png").size, Pixels(640, 360));
  // The shots are half a second apart, and equal pixels would mean that they do not follow the
  // scene's movement.
  EXPECT_NE(Png(out / "a.png").pixels, Png(out / "b.png").pixels);
  EXPECT_EQ(Png(out / "sheet.png").size.x, 1920);

  std::ifstream wav(out / "a.wav", std::ios::binary);
  // Skips the 44 bytes of a plain WAV header, so that only samples are measured.
  const std::string samples = std::string(std::istreambuf_iterator<char>(wav), {}).substr(44);
  constexpr double kBytesPerSecond = 48000 * 4;
  EXPECT_NEAR(samples.size() / kBytesPerSecond, ended, 0.001);
  // Near silence may waver by one step: in 16-bit samples 0, 1 and -1 are made of the bytes 0, 1
  // and 0xff alone. The first other byte marks the pop, so offset 384000 means 2 s. The length 3
  // is needed because the literal begins with a zero byte, which would otherwise end it.
  EXPECT_NEAR(samples.find_first_not_of(std::string("\0\1\xff", 3)) / kBytesPerSecond, popped, 0.05);
}

TEST_F(PlaytestTest, TheEndCountsWhatIsAlive) {
  // At 1.9 s Stroll has not yet come to its pop, which is due at 2 s. By 6 s fewer tweens and
  // objects must be alive, so finished ones do not pile up.
  const auto walking = Play({"--scene", "Stroll", "--seconds", "1.9"}).trace.back();
  const auto afterwards = Play({"--scene", "Stroll", "--seconds", "6"}).trace.back();

  EXPECT_GT(walking["tweens"], afterwards["tweens"]);
  EXPECT_GT(walking["objects"], afterwards["objects"]);
}

TEST_F(PlaytestTest, ASeedGivesOneRunAndItsReplayGivesItAgain) {
  const auto monkey = [&](const char* seed) {
    return Play({"--scene", "Chase", "--seconds", "120", "--player", "monkey", "--seed", seed});
  };
  const Session first = monkey("7");
  // The run must have hit, gone back and been minimised, or two equal stories would prove little
  // about those events.
  ASSERT_THAT(first.Values("stored", "key"), testing::IsSupersetOf({"hits", "backs"}));
  ASSERT_THAT(first.Events("minimise"), testing::Not(testing::IsEmpty()));
  EXPECT_EQ(monkey("7").Story(), first.Story());
  EXPECT_NE(monkey("8").Story(), first.Story());

  const std::string trace = out.Write("trace", first.Story());
  // The replay takes the monkey's place under the same seed, and the whole story has to match, not
  // just the input.
  EXPECT_EQ(Play({"--scene", "Chase", "--seconds", "120", "--replay", trace, "--seed", "7"}).Story(), first.Story());
}

TEST_F(PlaytestTest, TheChildHearsThePromptOutAndWins) {
  const Session session =
      Play({"--scene", "Stroll", "--player", "child", "--until-stored", "hits=5", "--seconds", "30"});
  ASSERT_EQ(session.outcome, Outcome::Done) << session.errors;

  const auto voice = session.First("name", "am-1");
  // A prompt that starts at 1 s and lasts 2 s allows the first touch from 2.98 s on.
  EXPECT_GE(session.First("phase", "down")["t"], voice["t"].get<double>() + voice["seconds"].get<double>() - 0.02);
  // Five hits in exactly five touches, so the child neither misses nor taps while the prompt
  // plays.
  EXPECT_THAT(session.Values("pointer", "phase"), Contains("down").Times(5));
}

TEST_F(PlaytestTest, TheChildTakesOverFromAReplayThatLeftTheFingerDown) {
  // The trace holds a single touch at frame 600 and no release, so the replay ends with the finger
  // still down.
  const std::string trace = out.Write("trace", R"({"frame":600,"event":"pointer","phase":"down","x":1,"y":1})");
  const Session session =
      Play({"--scene", "Chase", "--replay", trace, "--player", "child", "--until-stored", "hits=1"});

  EXPECT_EQ(session.outcome, Outcome::Done);
  // The finger left down has to be lifted before the child's own tap. The list ends in a down
  // because that tap scores the hit and the run stops there, before the release.
  EXPECT_THAT(session.Values("pointer", "phase"), testing::ElementsAre("down", "up", "down"));
  EXPECT_EQ(session.First("phase", "down")["frame"], 600);
}

TEST_F(PlaytestTest, WhatAReplayReachesBeforeItsEndIsNoGoal) {
  const Session monkey = Play({"--scene", "Chase", "--seconds", "120", "--player", "monkey", "--seed", "7"});
  ASSERT_THAT(monkey.Values("stored", "key"), Contains("hits"));

  const std::string trace = out.Write("trace", monkey.Story());
  // The run goes on for ten seconds after the 120 s of the trace, with no player to score in them.
  const Session replay =
      Play({"--scene", "Chase", "--seconds", "130", "--seed", "7", "--replay", trace, "--until-stored", "hits=1"});
  // The hit does happen during the replay, yet the outcome is NotReached: a goal counts only after
  // the trace has run out.
  EXPECT_EQ(replay.First("key", "hits")["value"], 1);
  EXPECT_EQ(replay.outcome, Outcome::NotReached);
}

TEST_F(PlaytestTest, SettingsKeepTheirTypesAndTheDataFolderOutlastsTheRun) {
  const Arguments run{"--scene", "Chase", "--seconds", "3", "--data-dir", out.path()};
  Arguments first = run;
  first.insert(first.end(), {"--set", "quits=41", "--set", "volume=0.5", "--set", "name=1=x"});
  Play(first);

  // A run adds one to quits. The first is started with 41 and leaves 42; the second, in the same
  // folder and without --set, makes it 43.
  EXPECT_EQ(Play(run).First("key", "quits")["value"], 43);
  // Play added --content to its own copy only, so the direct call to the parser has to be given it
  // here.
  first.insert(first.end(), {"--content", content.path()});
  std::ostringstream ignored;
  // A whole number, a fraction and text each keep their type. Only the first equals sign parts key
  // from value, so name=1=x stores 1=x.
  EXPECT_THAT(std::get<Options>(ParseOptions(first, ignored, ignored)).settings,
              testing::ElementsAre(Setting{"quits", 41}, Setting{"volume", 0.5F}, Setting{"name", "1=x"}));
}

TEST_F(PlaytestTest, LanguagesSeedsAndDrawingTakeTheirWholeRange) {
  std::ostringstream ignored;
  const auto parse = [&](const Arguments& arguments) {
    return std::get<Options>(ParseOptions(arguments, ignored, ignored));
  };
  EXPECT_EQ(parse({"--language", "polish"}).language, "Polish");
  // This is 2^64 - 1, the largest seed; one more is refused in the table of troubles below.
  EXPECT_EQ(parse({"--seed", "18446744073709551615"}).seed, 18446744073709551615U);
  EXPECT_EQ(parse({"--seed", "0"}).seed, 0U);
  EXPECT_EQ(parse({"--draw"}).drawEvery, 1);
  EXPECT_EQ(parse({"--draw=60"}).drawEvery, 60);
  EXPECT_EQ(parse({"--scene", "scene7", "--until", "MapScene"}).scene, "scene7");
}

TEST_F(PlaytestTest, EachKindOfTroubleHasItsOutcomeAndAClearMessage) {
  // The unknown component stands on the second line of the file, and the message has to point
  // there.
  content.Write("scenes/Broken.yaml", "objects:\n  Thing: {Nonsense: {}}");
  // Lame is well formed, but its Animator declares no WalkBool, and the message has to name that.
  content.Write("scenes/Lame.yaml", R"(objects:
    Walker: {Animator: {default: idle, clips: {idle: {length: 1}}}}
    Director: {Stroll: {walker: Walker, goal: Walker}})");
  const std::string torn = out.Write("torn", "\n{\"event\":");
  // Each row is one run, the outcome it must have and a part of what it must print. The lists of
  // known scenes stop at Chase, so scenes with later names can be added without touching the rows.
  // The row for --wav uses torn, a plain file, as if it were a folder, so nothing can be created
  // under it.
  const struct {
    Arguments arguments;
    Outcome outcome;
    std::string message;
  } cases[] = {
      {{"--help"}, Outcome::Done, "--until-stored"},
      {{"--scene", "Broken"}, Outcome::Faulty, "Broken.yaml:2: "},
      {{"--scene", "Lame", "--until", "Chase", "--seconds", "3"}, Outcome::Faulty, "WalkBool"},
      {{"--replay", torn}, Outcome::Faulty, "torn:2: "},
      {{"--wav", torn + "/a.wav"}, Outcome::Faulty, "cannot write"},
      {{"--fly"}, Outcome::BadOptions, "--fly"},
      {{"--size", "640"}, Outcome::BadOptions, "--size"},
      {{"--size", "0x480"}, Outcome::BadOptions, "--size"},
      {{"--seconds", "nan"}, Outcome::BadOptions, "--seconds"},
      {{"--seconds", "1e12"}, Outcome::BadOptions, "--seconds: 1e12 is not a number of seconds from 0 to 10000000"},
      {{"--player", "cat"}, Outcome::BadOptions, "--player: there is no player cat (known: none, child, monkey)"},
      {{"--scene", "Nowhere"},
       Outcome::BadOptions,
       "--scene: there is no scene Nowhere (known: Blink, Broken, CastLineUp, Chase,"},
      {{"--until", "Nowhere"},
       Outcome::BadOptions,
       "--until: there is no scene Nowhere (known: Blink, Broken, CastLineUp, Chase,"},
      {{"--language", "Klingon"}, Outcome::BadOptions, "no language Klingon (known: Arabic, Belarusian,"},
      {{"--seed", "-1"}, Outcome::BadOptions, "--seed: -1 is not a whole number from 0 to 18446744073709551615"},
      {{"--seed", "18446744073709551616"}, Outcome::BadOptions, "from 0 to 18446744073709551615"},
      {{"--draw=0"}, Outcome::BadOptions, "--draw: 0 is not a whole number from 1 to 2147483647"},
      {{"--draw=2147483648"}, Outcome::BadOptions, "from 1 to 2147483647"},
      {{"--set", "hits"}, Outcome::BadOptions, "--set"},
      {{"--set", "Level=abc"},
       Outcome::BadOptions,
       "--set: abc cannot be stored under Level: not a whole number from 0 to 999"},
      {{"--set", "Level=5000"},
       Outcome::BadOptions,
       "--set: 5000 cannot be stored under Level: not a whole number from 0 to 999"},
      {{"--set", "CurrentLanguage=2"}, Outcome::BadOptions, "under CurrentLanguage: not one of 0, 1, 3, 5, 6,"},
      {{"--set", "name=caf\xC3"}, Outcome::BadOptions, "under name: not UTF-8"},
      {{"--until-stored", "hits=many"},
       Outcome::BadOptions,
       "--until-stored: hits=many does not end in a whole number from -2147483648 to 2147483647"},
      {{"--until-stored", "Level=1000"}, Outcome::BadOptions, "--until-stored: 1000 cannot be stored under Level"},
      {{"--seconds", "1", "--shot", "2:a.png"},
       Outcome::BadOptions,
       "--shot: a.png is due at 2 s, after the end at 1 s"},
      {{"--scene", "Chase", "--until", "Chase", "--seconds", "3"}, Outcome::NotReached, "ended in Chase"},
      {{"--scene", "Chase", "--set", "hits=1", "--until-stored", "hits=1"}, Outcome::NotReached, "not reached"},
  };
  for (const auto& [arguments, outcome, message] : cases) {
    // Puts the row's arguments into a failure's message, as the rows share the same two checks.
    SCOPED_TRACE(testing::PrintToString(arguments));
    const Session session = Play(arguments);
    EXPECT_EQ(session.outcome, outcome);
    EXPECT_THAT(session.errors, HasSubstr(message));
  }
}

TEST_F(PlaytestTest, ADataFolderThatTheGameOrAnotherPlaytestIsPlayingOnIsRefused) {
  // 3000 s is meant to keep the first run going until the second has come.
  const Arguments arguments{"--scene", "Stroll", "--seconds", "3000", "--data-dir", out.path()};
  const auto expectRefused = [&](const Session& session) {
    EXPECT_EQ(session.outcome, Outcome::BadOptions);
    EXPECT_THAT(session.errors,
                HasSubstr("--data-dir: Tumka and the Pirates is already running, with its progress in " + out.path()));
  };
  {
    // The lock stands in for the game's own window. It is released at the end of this block, so
    // the first run below finds the folder free.
    const FolderLock window(out.path());
    expectRefused(Play(arguments));
  }

  // The second comes while the first plays: it stores the language first thing, with its folder locked by then. The
  // game runs only on the main thread, and the second is refused before it would start one.
  std::atomic<bool> over = false;
  std::optional<Session> second;
  std::thread waiting([&] {
    // settings.json shows that the first run is under way. Watching over as well ends the wait if
    // that file never appears.
    while (!over && !std::filesystem::exists(out / "settings.json")) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!over) second = Play(arguments);
  });
  const Session first = Play(arguments);
  // Has to come before join, or the thread could wait for ever for a file that the finished run
  // did not write.
  over = true;
  waiting.join();
  EXPECT_EQ(first.outcome, Outcome::Done) << first.errors;
  // Empty if the first run was over before the second could start. Reading it here needs no lock,
  // as the thread has been joined.
  ASSERT_TRUE(second) << "the first playtest ended before the second came";
  expectRefused(*second);
}

TEST_F(PlaytestTest, SpritesHaveNoFringesAndNeighboursOnAPageDoNotBleed) {
  std::string discs;
  // Gives eight white discs with radii 90 to 97, each with a hidden black square beside it in the
  // drawing, so a sprite that picks up its neighbour's pixels turns darker.
  for (int index = 0; index < 8; ++index) {
    const std::string radius = std::to_string(90 + index);
    discs += fmt::format(R"(<g id='white{0}'><circle cx='500' cy='500' r='{0}' fill='#fff'/></g>
                            <g id='black{0}' data-hidden='true'><rect width='{0}' height='{0}'/></g>)",
                         radius);
  }
  WriteSvg("discs", discs);
  const Png frame = Photograph(R"(objects:
    Camera: {Camera: {background: "#ffffff"}}
    Large: {picture: discs, at: [-15, 15], scale: 3}
    Small: {picture: discs, turn: 30, scale: 0.2})");

  // White discs on a white ground must leave the frame white at both scales and when turned. Black
  // bleeding in would lower all channels alike, so blue alone is enough, and 0xfd allows two steps
  // of rounding.
  EXPECT_THAT(frame.pixels, Each(testing::Truly([](std::uint32_t rgb) { return (rgb & 0xff) >= 0xfd; })));
}

TEST_F(PlaytestTest, TilesMeetWithoutASeamAndEdgesAreSmooth) {
  // The lower edge slants from 400 on the left to 600 on the right, which gives the smoothing
  // something to work on.
  WriteSvg("tile", "<path d='M0 0H1000V600L0 400Z' fill='#ff8000'/>");
  // The tiles stand ten apart and share an edge; the odd 0.013 keeps it off a round coordinate.
  const Png frame = Photograph(R"(objects:
    Camera: {Camera: {background: "#000000"}}
    Left: {sprite: tile, at: [-9.987, 5]}
    Right: {sprite: tile, at: [0.013, 5]})");

  // The top row crosses both tiles, so a seam would show as a pixel that is not pure orange.
  for (int x = 0; x < frame.size.x; ++x) ASSERT_EQ(frame.at(x, 0), 0xff8000) << x;
  EXPECT_EQ(frame.at(0, frame.size.y - 1), 0);
  // Pixels that are neither ground nor tile are blends of the two. The slanted edge crosses the
  // picture, so there must be at least one for each column on average, 400 here.
  const auto blended =
      std::ranges::count_if(frame.pixels, [](std::uint32_t rgb) { return rgb != 0 && rgb != 0xff8000; });
  EXPECT_GE(blended, frame.size.x);
}

}  // namespace
}  // namespace playtest
