#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Desktop.h"
#include "platform/common/Folders.h"
#include "platform/common/LocalFiles.h"
#include "tests/support/TempFolder.h"

namespace {

using testing::HasSubstr;
using testing::Not;

/// A child process that does not outlive the test.
class Process {
 public:
  explicit Process(const std::function<int()>& main) : id_(fork()) {
    if (id_ != 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    _exit(main());
  }
  ~Process() { Terminate(); }

  /// Answers the wait status, which is 0 for a clean exit.
  int Terminate() {
    int status = -1;
    if (id_ > 0 && kill(id_, SIGTERM) == 0) waitpid(std::exchange(id_, 0), &status, 0);
    return status;
  }

 private:
  pid_t id_;
};

bool Eventually(const std::function<bool()>& condition) {
  for (int tries = 0; tries < 2400 && !condition(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return condition();
}

/// An X server of the test's own, whose screen of 800×600 is a file.
class Display {
 public:
  static constexpr Pixels kSize{800, 600};

  Display() {
    Eventually([&] { return Read("number").ends_with('\n'); });
  }

  std::string name() const { return ":" + std::to_string(std::stoi(Read("number"))); }

  /// On the game's window, once there is one.
  void Xdotool(const std::string& commands) const {
    const std::string line =
        fmt::format("DISPLAY={} timeout 60 xdotool search --sync --name Pirates {}", name(), commands);
    ASSERT_EQ(std::system(line.c_str()), 0) << line;
  }

  /// Presses the mouse at the first point of the game's window, moves it through the others and lets go at the last.
  void Drag(std::initializer_list<Pixels> points) const {
    std::string moves;
    for (const Pixels& point : points) {
      moves += fmt::format("mousemove --window %1 {} {} {}", point.x, point.y,
                           &point == points.begin() ? "mousedown --window 0 1 " : "");
    }
    Xdotool(moves + "mouseup --window 0 1");
  }

  /// The game window's left, top, width and height on the screen.
  std::array<int, 4> WindowPlace() const {
    Xdotool(fmt::format("getwindowgeometry --shell >'{}'", folder_ / "place"));
    std::array<int, 4> place{};
    std::istringstream lines(Read("place"));
    for (std::string line; std::getline(lines, line);) {
      const std::size_t equals = line.find('=');
      const auto found = std::ranges::find(kPlaceNames, line.substr(0, equals));
      if (found != kPlaceNames.end()) place.at(found - kPlaceNames.begin()) = std::stoi(line.substr(equals + 1));
    }
    return place;
  }

  /// A property of the game's window, as numbers.
  std::string WindowProperty(const std::string& property) const {
    const std::string line = fmt::format(
        "DISPLAY={0} xprop -notype -id \"$(DISPLAY={0} timeout 60 xdotool search --sync --name Pirates)\" 32c {1} "
        ">'{2}'",
        name(), property, folder_ / "property");
    return std::system(line.c_str()) == 0 ? Read("property") : "";
  }

  /// Whether there are three pixels of that colour in a row.
  bool Shows(char red, char green, char blue) const {
    const std::string screen = Read("Xvfb_screen0"), pixel{blue, green, red};
    for (auto at = screen.find(pixel); at < screen.size() - 12; at = screen.find(pixel, at + 1)) {
      if (screen.substr(at + 4, 3) == pixel && screen.substr(at + 8, 3) == pixel) return true;
    }
    return false;
  }

 private:
  static constexpr std::array<std::string_view, 4> kPlaceNames{"X", "Y", "WIDTH", "HEIGHT"};

  std::string Read(const std::string& file) const { return LocalFiles().Read(folder_ / file).value_or(""); }

  TempFolder folder_;
  Process server_{[this] {
    const std::string line =
        fmt::format("exec Xvfb -displayfd 1 -noreset -screen 0 {1}x{2}x24 -fbdir '{0}' >'{0}/number' 2>/dev/null",
                    folder_.path(), kSize.x, kSize.y);
    return execlp("sh", "sh", "-c", line.c_str(), nullptr);
  }};
};

/// A sound server that takes calls and never answers them, as a hung one does. The calls wait in the listening socket
/// until they are counted: a thread to take them would hold locks that the game's fork could inherit.
class MuteSoundServer {
 public:
  MuteSoundServer() {
    sockaddr_un address{.sun_family = AF_UNIX};
    std::ranges::copy(path(), address.sun_path);
    if (bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 8) != 0) {
      throw std::runtime_error("cannot listen at " + path());
    }
  }
  ~MuteSoundServer() {
    for (const int call : calls_) close(call);
    close(listener_);
  }

  std::string path() const { return folder_ / "socket"; }

  /// Calls still waiting for an answer.
  int waiting() {
    for (int call = 0; (call = accept(listener_, nullptr, nullptr)) >= 0;) calls_.push_back(call);
    return static_cast<int>(std::ranges::count_if(calls_, [](int call) {
      char byte = 0;
      return recv(call, &byte, 1, MSG_PEEK | MSG_DONTWAIT) != 0;
    }));
  }

 private:
  const TempFolder folder_;
  const int listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
  std::vector<int> calls_;
};

/// The game on a display of its own, by default in a window of 640×360.
class PlayedWindow : public testing::Test {
 protected:
  int Play(const std::string& scene, Pixels size = {640, 360}, bool fullscreen = false) const {
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("ALSOFT_DRIVERS", "none", 0);
    std::vector<std::string> folders = FindContentFolders();
    folders.insert(folders.begin(), {TUMKA_SOURCE_DIR "/tests/content", TUMKA_BUILD_DIR "/baked/tests"});
    return PlayOnDesktop(
        {.contentFolders = folders, .dataFolder = data.path(), .screenSize = size, .firstScene = scene}, fullscreen);
  }

  int Stored(const std::string& key) const {
    return nlohmann::json::parse(LocalFiles().Read(data / "settings.json").value_or("{}")).value(key, 0);
  }

  bool Saved(const std::string& key, int value) const {
    return Eventually([&] { return Stored(key) == value; });
  }

  const Display display;
  const TempFolder data;
};

TEST_F(PlayedWindow, TheGameIsSeenWithItsIconTouchedResizedPausedAndSavedWhenToldToEnd) {
  Process game([&] { return Play("Stroll"); });
  ASSERT_TRUE(Saved("width", 640));
  EXPECT_TRUE(Eventually([&] { return display.Shows('\x2b', '\xb5', '\xa0'); }));
  EXPECT_THAT(display.WindowProperty("_NET_WM_ICON"), testing::ContainsRegex("_NET_WM_ICON = [1-9][0-9]*, [1-9]"));
  display.Xdotool("windowsize 400 300");
  ASSERT_TRUE(Saved("width", 400));
  display.Xdotool("windowfocus --sync mousemove --window %1 200 150 click --window 0 1 key --window 0 Escape");
  ASSERT_TRUE(Saved("hits", 1));
  ASSERT_TRUE(Saved("backs", 1));
  display.Xdotool("windowunmap");
  ASSERT_TRUE(Saved("pauses", 1));
  display.Xdotool("windowmap");
  ASSERT_TRUE(Saved("resumes", 1));
  display.Xdotool("windowunmap");
  ASSERT_TRUE(Saved("pauses", 2));

  EXPECT_EQ(game.Terminate(), 0);
  EXPECT_TRUE(Saved("quits", 1));
}

TEST_F(PlayedWindow, AClickAndADragReachAButtonAndAColliderAfterAResize) {
  Process game([&] { return Play("Stowing"); });
  ASSERT_TRUE(Saved("width", 640));
  display.Xdotool("windowmove 0 0 windowsize 800 600");
  ASSERT_TRUE(Saved("width", 800));

  display.Xdotool("windowfocus --sync mousemove --window %1 738 62 click --window 0 1");
  EXPECT_TRUE(Saved("rings", 1));
  // At 60 pixels a unit, from the crate at (-4, -4) to the table at (4, -4).
  display.Drag({{160, 540}, {400, 400}, {640, 540}});
  EXPECT_TRUE(Saved("stowed", 1));
  EXPECT_TRUE(Saved("touches", 1)) << "the click on the button is no gesture";
}

TEST_F(PlayedWindow, ASecondCopyOnTheSameProgressSaysSoInAWindowOfItsOwnAndLeavesItAlone) {
  Process game([&] { return Play("Stroll"); });
  ASSERT_TRUE(Saved("width", 640));
  const std::string line =
      fmt::format("DISPLAY={} ALSOFT_DRIVERS=none timeout 60 '" TUMKA_PROGRAM "' --data-dir '{}' >'{}' 2>&1",
                  display.name(), data.path(), data / "printed");
  std::future<int> second = std::async(std::launch::async, [&] { return std::system(line.c_str()); });
  // The game's window has a class; the one that says so has none, and goes with the return key.
  const std::string answer = fmt::format(
      "export DISPLAY={}; for try in $(seq 600); do "
      "id=$(xwininfo -root -tree | awk '/Pirates\": \\(\\)/ {{print $1}}'); "
      "[ -n \"$id\" ] && exec xdotool key --window $id Return; sleep 0.1; done; exit 1",
      display.name());
  EXPECT_EQ(std::system(answer.c_str()), 0) << "no window says so";
  EXPECT_EQ(WEXITSTATUS(second.get()), 1);
  EXPECT_THAT(LocalFiles().Read(data / "printed").value_or(""), HasSubstr("already running"));
  EXPECT_EQ(Stored("width"), 640);
}

TEST_F(PlayedWindow, ASoundServerThatNeverAnswersHoldsNothingUp) {
  MuteSoundServer server;
  const std::string printed = data / "printed";
  Process game([&] {
    setenv("ALSOFT_DRIVERS", "pulse", 1);
    setenv("PULSE_SERVER", ("unix:" + server.path()).c_str(), 1);
    dup2(open(printed.c_str(), O_WRONLY | O_CREAT, 0644), STDERR_FILENO);
    return Play("Stroll");
  });
  ASSERT_TRUE(Saved("width", 640));
  // The sound library gives up on such a server after many seconds, and only then is the game told that it is silent.
  // Meanwhile it plays.
  EXPECT_GT(server.waiting(), 0);
  EXPECT_THAT(LocalFiles().Read(printed).value_or(""), Not(HasSubstr("no sound device")));
}

TEST_F(PlayedWindow, AWindowNarrowerThanFourByThreeShowsAllOfThatBetweenBars) {
  Process game([&] { return Play("Stowing"); });
  display.Xdotool("windowmove 0 0 windowsize 400 600");
  ASSERT_TRUE(Saved("width", 400));
  // The picture is 400×300, 150 pixels down, at 30 pixels a unit. Cut to the window, the crate would be out of sight.
  display.Drag({{80, 420}, {200, 350}, {320, 420}});
  EXPECT_TRUE(Saved("stowed", 1));
}

TEST_F(PlayedWindow, WhatGoesLeavesNothingBehindInAWindowThatKeepsItsPicture) {
  Process game([&] { return Play("Blink"); });
  display.Xdotool("windowmove 0 0 windowsize 400 600");
  ASSERT_TRUE(Saved("width", 400));
  // Between bars, where the window's picture does not begin at its corner, only the dot's place is drawn anew.
  for (int blink = 0; blink < 2; ++blink) {
    ASSERT_TRUE(Eventually([&] { return display.Shows('\xff', '\0', '\0'); }));
    ASSERT_TRUE(Eventually([&] { return !display.Shows('\xff', '\0', '\0'); }));
  }
}

TEST_F(PlayedWindow, AWindowTooBigForTheScreenAndAFullScreenAreDrawnWhollyOnIt) {
  for (const bool fullscreen : {false, true}) {
    Process game([&] { return Play("Stroll", {1280, 720}, fullscreen); });
    std::array<int, 4> place{};
    const bool drawnWhole = Eventually([&] {
      place = display.WindowPlace();
      const auto [left, top, width, height] = place;
      return left >= 0 && top >= 0 && left + width <= Display::kSize.x && top + height <= Display::kSize.y &&
             Stored("width") == width;
    });
    EXPECT_TRUE(drawnWhole) << fmt::format("{} at ({}, {})", fullscreen ? "full screen" : "window", place[0], place[1])
                            << fmt::format(", {}×{}, drawn {} wide", place[2], place[3], Stored("width"));
    if (fullscreen) EXPECT_EQ(place, (std::array{0, 0, Display::kSize.x, Display::kSize.y}));
    if (!fullscreen) EXPECT_NEAR(place[2] * 9, place[3] * 16, 16) << "it keeps its shape";
  }
}

TEST(Window, TheProgramExplainsItselfWhenItCannotPlay) {
  const Display display;
  const TempFolder folder;
  const struct {
    std::string environment, arguments;
    int status;
    std::string message;
  } cases[] = {
      {"", "--version", 0, "tumka 1."},
      {"", "--size huge", 2, "--size"},
      {"", "--data-dir ''", 2, "--data-dir: give a folder"},
      {"", "--data-dir printed", 2, "--data-dir: printed is not a folder"},
      {"", "", 1, "There is no display to open a window on.\n"},
      {"LIBGL_DRIVERS_PATH=/nowhere DISPLAY=" + display.name(), "", 1, "OpenGL ES 3 is not available"},
  };
  for (const auto& [environment, arguments, status, message] : cases) {
    const std::string line =
        fmt::format("cd '{}' && env -i HOME=\"$PWD\" {} timeout 60 '" TUMKA_PROGRAM "' {} >printed 2>&1", folder.path(),
                    environment, arguments);
    const int result = std::system(line.c_str());
    EXPECT_EQ(WEXITSTATUS(result), status) << line;
    EXPECT_THAT(*LocalFiles().Read(folder / "printed"), HasSubstr(message));
  }
}

TEST(Window, WithoutASoundDeviceTheGameSaysSoInOneLineYetAFailingDeviceIsExplained) {
  if (std::filesystem::exists("/dev/snd") || std::filesystem::exists("/etc/asound.conf")) {
    GTEST_SKIP() << "this machine has sound";
  }
  const TempFolder folder;
  folder.Write("asound.conf", "pcm.!default { type hw card 7 }\n");  // A device that is not there.
  constexpr std::string_view kSilent = "Warning: There is no sound device, so the game is silent.\n";
  for (const bool named : {false, true}) {
    const std::string line = fmt::format(
        "cd '{}' && env -i HOME=\"$PWD\" SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 {} timeout 5 "
        "'" TUMKA_PROGRAM "' >printed 2>&1",
        folder.path(), named ? "ALSA_CONFIG_PATH=asound.conf" : "");
    EXPECT_EQ(WEXITSTATUS(std::system(line.c_str())), 124) << line;
    // Without what a sanitizer adds at the end, in a build that has one.
    std::istringstream lines(LocalFiles().Read(folder / "printed").value_or(""));
    std::string printed;
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with("==")) printed += line + '\n';
    }
    if (named) {
      EXPECT_THAT(printed, HasSubstr(kSilent));
      EXPECT_GT(printed.size(), kSilent.size()) << "the sound library tells what failed";
    } else {
      EXPECT_EQ(printed, kSilent);
    }
  }
}

}  // namespace
