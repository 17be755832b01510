#pragma once

#include <charconv>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <CLI/App.hpp>
#include <unistd.h>

#include "engine/core/Math.h"
#include "engine/device/DeviceProfile.h"
#include "engine/resources/Data.h"
#include "platform/common/LocalFiles.h"

/// Nothing unless all of `text` is such a number.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// What is wrong with a device profile; empty if nothing is.
inline std::string CheckProfile(const std::string& path) try {
  DeviceProfile().Apply(Data::Parse(LocalFiles().Read(path).value_or(""), path));
  return "";
} catch (const std::exception& failure) {
  return failure.what();
}

/// What makes a folder unfit to keep the progress in; empty if nothing does. It is made if need be.
inline std::string CheckDataFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  if (folder.empty()) return "give a folder";
  std::error_code trouble;
  if (fs::exists(folder, trouble) && !fs::is_directory(folder, trouble)) return folder + " is not a folder";
  if (fs::create_directories(folder, trouble); trouble) return folder + " cannot be made: " + trouble.message();
  return access(folder.c_str(), W_OK | X_OK) == 0 ? "" : folder + " cannot be written to";
}

/// The options that the game and the playtest share: `--size`, `--data-dir` and `--device`.
inline void AddMachineOptions(CLI::App& app, Pixels& size, std::string& dataFolder, std::string& device) {
  app.add_option("--size", "The screen's size in pixels (1280x720)")
      ->type_name("WxH")
      ->each([&](std::string_view text) {
        const std::size_t cross = text.find('x');
        if (cross == std::string_view::npos) throw CLI::ValidationError("give it as WxH");
        size = {ParseNumber<int>(text.substr(0, cross)).value_or(0),
                ParseNumber<int>(text.substr(cross + 1)).value_or(0)};
        if (size != glm::clamp(size, 16, 8192)) throw CLI::ValidationError("each side must be from 16 to 8192");
      });
  app.add_option("--data-dir", dataFolder, "The folder for settings and progress")
      ->type_name("DIR")
      ->check(CheckDataFolder);
  app.add_option("--device", device, "A profile of the device to play as")
      ->check(CLI::ExistingFile)
      ->check(CheckProfile);
}
