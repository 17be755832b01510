/*
 * Turns the command line into `EngineOptions` and hands them to `PlayOnDesktop`, whose result is
 * the exit status. Defaults are filled in before parsing, so an option that is given replaces
 * them.
 */
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/Desktop.h"
#include "platform/common/Folders.h"

int main(int argc, char** argv) try {
  EngineOptions options{.dataFolder = DefaultDataFolder(), .seed = std::random_device()()};
  bool fullscreen = false;

  CLI::App app("Tumka and the Pirates, a picture book to play.", "tumka");
  app.set_version_flag("--version", "tumka " TUMKA_VERSION);
  app.add_flag("--fullscreen", fullscreen, "Fill the screen");
  AddMachineOptions(app, options.screenSize, options.dataFolder, options.deviceProfile);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 also throws for `--help` and `--version`, with code 0; other codes become 2, apart
    // from the 1 of an exception.
    return app.exit(error) == 0 ? 0 : 2;
  }

  options.contentFolders = FindContentFolders();
  return PlayOnDesktop(std::move(options), fullscreen);
} catch (const std::exception& failure) {
  std::cerr << failure.what() << '\n';
  return 1;
}
