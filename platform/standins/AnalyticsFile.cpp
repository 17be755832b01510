/*
 * Turns each event into one JSON object and appends it to a file that is kept below a size limit
 * by moving it aside. The two switches change only what later lines hold.
 */
#include "platform/standins/AnalyticsFile.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/device/Device.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

void AnalyticsFile::LogEvent(const std::string& name, const Parameters& parameters) {
  Json line{{"time", Time::WallMilliseconds()}, {"event", name}};
  for (const auto& parameter : parameters) {
    // Each value is stored as the type it holds, so a number is not written as text. Without
    // parameters the key is left out.
    std::visit([&](const auto& value) { line["parameters"][parameter.first] = value; }, parameter.second);
  }
  if (trackingLimited_) line["trackingLimited"] = true;
  if (deviceStatistics_) line["system"] = Device::Profile().hardware.system;
  // Broken UTF-8 is replaced, where the default would throw. Indent -1 keeps the object on one
  // line.
  Append(line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
}

void AnalyticsFile::Append(const std::string& line) const {
  const fs::path folder = Device::DataFolder();
  const fs::path path = folder / (name_ + ".jsonl");
  fs::create_directories(folder);
  // The new line counts too: at 262100 bytes, a line of 100 would pass 262144, so the file is
  // moved first.
  if (fs::exists(path) && fs::file_size(path) + line.size() > kMaxBytes) {
    fs::rename(path, folder / (name_ + ".old.jsonl"));
  }
  if (!(std::ofstream(path, std::ios::app) << line << std::flush)) {
    throw std::runtime_error(path.string() + ": cannot be written");
  }
}
