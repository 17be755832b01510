#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

class Clock;
class FileSystem;
class GraphicsDevice;
class Host;
class Network;
class Plugins;
class SoundDevice;
class Typesetter;
class Unpacker;

/// All that the engine needs of a machine. It must outlive the engine.
struct Platform {
  FileSystem& files;
  Clock& clock;
  GraphicsDevice& graphics;
  Typesetter& typesetter;
  SoundDevice& sound;
  Host& host;
  Network& network;
  Unpacker& unpacker;
  Plugins& plugins;
};

struct EngineOptions {
  /// Searched in order, so an earlier folder overrides a later one. The baked pictures are one of them.
  std::vector<std::string> contentFolders;
  std::string dataFolder;
  Pixels screenSize{1280, 720};
  std::uint64_t seed = 1;
  /// The scene that the start-up goes on to instead of the usual first one; empty for that one.
  std::string firstScene;
  /// A file that describes the device to play as; empty for the machine itself.
  std::string deviceProfile;
  /// The device's language, such as "Polish"; empty for the machine's own.
  std::string language;
};

/// Owns everything that exists in a run and advances it one fixed step at a time. One runs at a time.
class Engine {
 public:
  Engine(const Platform& platform, EngineOptions options);
  ~Engine();

  static Engine& Current();

  /// Runs the start-up hooks around the loading of the first scene. False if that scene could not be loaded.
  bool Start(std::string_view firstScene);
  /// One frame of logic, 1/60 s; nothing while the application is paused.
  void Step();
  /// A window keeps showing its last frame, so `IfChanged` draws only a frame that would look otherwise.
  enum class Redraw { Always, IfChanged };
  /// False when the frame was not drawn.
  bool Draw(Redraw redraw = Redraw::Always);
  std::int64_t framesDrawn() const { return framesDrawn_; }

  void SetPaused(bool paused);
  void SetFocused(bool focused);
  bool paused() const { return paused_; }

  /// Asks the program that drives the engine to stop stepping and call `Quit`.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  /// Tells the game that it ends, and saves the store.
  void Quit();

  const Platform& platform() const { return platform_; }
  const EngineOptions& options() const { return options_; }

 private:
  static void AdvanceClocks();
  static void StepPhysics();

  Platform platform_;
  EngineOptions options_;
  std::int64_t framesDrawn_ = 0;
  bool paused_ = false;
  bool focused_ = true;
  bool quitRequested_ = false;
  Services services_;
};
