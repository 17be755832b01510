#include "engine/resources/Content.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/device/FileSystem.h"

namespace {

struct ContentState {
  std::vector<std::string> folders = Engine::Current().options().contentFolders;
  std::map<std::string, Data> parsed;
};

FileSystem& Files() { return Engine::Current().platform().files; }

/// The places where `path` may lie, best first.
std::vector<std::string> Places(const std::string& path) {
  std::vector<std::string> places;
  if (("/" + path + "/").find("/../") != std::string::npos) return places;
  for (const std::string& folder : Service<ContentState>().folders)
    places.push_back(fmt::format("{}/{}", folder, path));
  return places;
}

}  // namespace

bool Content::Exists(const std::string& path) {
  return std::ranges::any_of(Places(path), [](const std::string& place) { return Files().Exists(place); });
}

std::optional<std::string> Content::Read(const std::string& path) {
  for (const std::string& place : Places(path)) {
    if (auto bytes = Files().Read(place)) return bytes;
  }
  return std::nullopt;
}

std::vector<std::string> Content::List(const std::string& folder) {
  const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + "/";
  std::set<std::string> paths;
  for (const std::string& place : Places(folder)) {
    for (const std::string& file : Files().List(place)) paths.insert(prefix + file);
  }
  return {paths.begin(), paths.end()};
}

Data Content::Yaml(const std::string& path) {
  auto& parsed = Service<ContentState>().parsed;
  if (const auto known = parsed.find(path); known != parsed.end()) return known->second;
  const std::optional<std::string> yaml = Read(path);
  if (!yaml) throw DataError(path + ": no such file");
  return parsed[path] = Data::Parse(*yaml, path);
}

void Content::AddFolder(const std::string& folder) {
  auto& folders = Service<ContentState>().folders;
  if (std::ranges::find(folders, folder) == folders.end()) folders.push_back(folder);
}

void Content::RemoveFolder(const std::string& folder) {
  ContentState& state = Service<ContentState>();
  std::erase(state.folders, folder);
  std::erase_if(state.parsed, [](const auto& file) { return !Exists(file.first); });
}

std::string FileStem(std::string_view path) {
  path.remove_prefix(path.rfind('/') + 1);
  return std::string(path.substr(0, path.rfind('.')));
}
