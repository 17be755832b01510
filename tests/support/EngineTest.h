#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "platform/common/ArchiveReader.h"
#include "platform/common/LocalFiles.h"
#include "platform/common/TtfTypesetter.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/standins/StandIns.h"
#include "tests/support/FakeDevices.h"
#include "tests/support/TempFolder.h"

/// A running engine with the game's content, the tests' own, and whatever a test writes. No start-up hook runs unless
/// the test calls `engine->Start`. An error, exception or missing thing that the test has not taken from the log with
/// `Logged` fails it.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// A new engine with `options`, on the same folders: the next run of the game.
  void Restart() { RestartDrawingOn(graphics); }
  /// For a test that looks at pixels. It has to end the engine before the device.
  void RestartDrawingOn(GraphicsDevice& device);
  /// The next run is on a profile of `content/devices/`. `Device::EditProfile` changes single facts until the next one.
  void RestartOn(const std::string& device);

  /// Adds or overrides a content file.
  void WriteContent(const std::string& path, const std::string& text) const;
  /// Loads a scene file and runs its first frame; false if it is broken.
  bool LoadScene(const std::string& name);
  /// The same for a scene written in the test.
  bool Stage(const std::string& yaml);

  void Step(int frames = 1);
  void StepSeconds(double seconds);
  /// False if the condition has not come true in time.
  bool StepUntil(const std::function<bool()>& condition, double seconds = 60);

  /// At screen points, from the bottom left corner. Each takes the frames that the game needs to see it.
  void Press(Vec2 point, int finger = 0);
  void DragTo(Vec2 point, int frames = 10, int finger = 0);
  void Release(int finger = 0);
  void Tap(Vec2 point);
  void PressKey(const std::string& name);

  /// An object that must exist, active or not.
  static Handle<Object> Find(std::string_view path);
  template <class T>
  static Handle<T> Find(std::string_view path) {
    return Find(path)->Get<T>();
  }

  /// Takes all lines that contain `text` from the log, and answers how many there were.
  int Logged(std::string_view text);

  struct LogLine {
    LogLevel level;
    std::string text;
  };

  TempFolder content, data;
  LocalFiles files;
  FakeClock clock;
  FakeGraphics graphics;
  TtfTypesetter typesetter;
  FakeSound sound;
  HeadlessHost host;
  FakeNetwork network;
  ArchiveReader unpacker;
  StandIns standIns;
  /// What the next run uses.
  FileSystem* disk = &files;
  Plugins* plugins = &standIns;
  EngineOptions options;
  std::vector<LogLine> log;
  std::optional<Engine> engine;

 private:
  std::map<int, Vec2> fingers_;
  int stagedScenes_ = 0;
};
