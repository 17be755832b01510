#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "platform/common/ArchiveReader.h"
#include "platform/common/LocalFiles.h"
#include "platform/common/ScratchFolder.h"
#include "platform/common/TtfTypesetter.h"
#include "platform/headless/HeadlessGraphics.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/headless/NullSound.h"
#include "platform/standins/StandIns.h"
#include "tests/support/FakeDevices.h"

/// The game on the headless platform, on a data folder of its own, for feeding a reader with garbage. Every address
/// on the web answers with the same page. Errors are expected and go unprinted; a crash or a sanitizer's report is the
/// only fault.
class FuzzEngine {
 public:
  /// `device` is a profile of `content/devices/`, or empty for the desktop.
  explicit FuzzEngine(std::string_view device = "");

  /// A new run on the same folders, as after a restart of the game, with an empty scene open.
  void Restart();
  void Step(int frames = 1);
  void Draw();
  /// Waits for what the game writes in the background, so that no input leaves work running into the next.
  static void Settle();

  /// What every address of the web answers from now on, the stores' included.
  void Serve(std::string body);
  /// Writes a file beneath the data folder, or removes it when there is no text.
  void WriteData(const std::string& path, const std::optional<std::string>& text);
  /// Writes a file that the content has from now on, beside or over the game's own.
  void WriteContent(const std::string& path, std::string_view bytes);
  /// Writes a scene that the next load of `name` finds.
  void WriteScene(const std::string& name, std::string_view yaml) { WriteContent("scenes/" + name + ".yaml", yaml); }

  static std::string Text(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

 private:
  struct EveryAddress : FakeNetwork {
    std::unique_ptr<Transfer> Get(const WebQuery&) override { return std::make_unique<Answer>(WebReply{200, body}); }
    std::string body;
  };

  ScratchFolder folder_;
  LocalFiles files_;
  FakeClock clock_;
  HeadlessGraphics graphics_;
  TtfTypesetter typesetter_;
  NullSound sound_;
  HeadlessHost host_;
  EveryAddress network_;
  ArchiveReader unpacker_;
  StandIns plugins_;
  EngineOptions options_;
  std::optional<Engine> engine_;
};
