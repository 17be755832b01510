/*
 * Runs the game on the desktop from the folder's lock to the exit status. The window comes next,
 * then the services that the engine borrows by reference, then the engine itself. Locals end in
 * reverse order, so the engine goes first and the lock last, which is why a new service belongs
 * above the engine.
 */
#include "app/Desktop.h"

#include <cstdlib>
#include <iostream>
#include <optional>

#include "app/Launch.h"
#include "engine/graphics/FileTexture.h"
#include "engine/graphics/Picture.h"
#include "platform/common/AlSound.h"
#include "platform/common/ArchiveReader.h"
#include "platform/common/CurlNetwork.h"
#include "platform/common/FolderLock.h"
#include "platform/common/GlGraphics.h"
#include "platform/common/LocalFiles.h"
#include "platform/common/TtfTypesetter.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/WindowLoop.h"
#include "platform/standins/StandIns.h"

namespace {

constexpr const char* kTitle = "Tumka and the Pirates";

/// The game's icon, as it was baked.
std::optional<Bitmap> Icon() {
  // Empty if there is no such sprite or its texture does not come from a file; the window then
  // keeps the icon it has.
  const SpriteRef icon = FindSprite("ui/icon");
  const auto* picture = icon ? dynamic_cast<const FileTexture*>(icon->texture.get()) : nullptr;
  return picture != nullptr ? std::optional(picture->Read(icon->uv)) : std::nullopt;
}

}  // namespace

int PlayOnDesktop(EngineOptions options, bool fullscreen) try {
  // Taken before the window opens, so a run that finds the folder held ends without flashing one
  // up.
  const FolderLock progress(options.dataFolder);
  const GlWindow window(kTitle, options.screenSize, fullscreen ? GlWindow::Mode::Fullscreen : GlWindow::Mode::Windowed);
  // The window may differ from the size asked for, as in fullscreen, and the engine must be built
  // with the real one.
  options.screenSize = window.picture().size;
  LocalFiles files;
  SystemClock clock;
  GlGraphics graphics;
  TtfTypesetter typesetter;
  AlSound sound(AlSound::Output::Loudspeaker);
  DesktopHost host;
  CurlNetwork network;
  ArchiveReader unpacker;
  StandIns plugins;
  Engine engine({files, clock, graphics, typesetter, sound, host, network, unpacker, plugins}, std::move(options));

  // Added before the icon and the scene are looked for, since `StartGame` gives its reason in the
  // log alone.
  Log::Written().Add([](LogLevel level, const std::string& text) {
    if (level != LogLevel::Info) std::cerr << LogLine(level, text) << '\n';
  });
  if (const std::optional<Bitmap> icon = Icon()) window.SetIcon(*icon);
  if (!StartGame(engine)) return EXIT_FAILURE;
  WindowLoop(window, graphics, engine).Run();
  engine.Quit();
  return EXIT_SUCCESS;
} catch (const FolderLock::Held& held) {
  std::cerr << held.what() << '\n';
  GlWindow::Tell(kTitle, held.what());  // A second click on the desktop's entry would otherwise show nothing.
  return EXIT_FAILURE;
} catch (const std::exception& failure) {
  std::cerr << failure.what() << '\n';
  return EXIT_FAILURE;
}
