#include "engine/resources/Content.h"

#include <algorithm>
#include <future>
#include <map>
#include <set>
#include <utility>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/device/FileSystem.h"

namespace {

using Parsed = std::map<std::string, Data>;

struct ContentState {
  std::vector<std::string> folders = Engine::Current().options().contentFolders;
  Parsed parsed;
  std::set<std::string> used, usedBefore;  ///< Of `parsed`, since it was last swept and in the span before that.
  std::set<std::string> kept;      ///< Handed to callers that keep them in a form of their own, for the whole run.
  std::string firstForeseen;       ///< The file in which the others were named.
  std::future<Parsed> foreseeing;  ///< Waited for, if need be, when the state ends.
  Parsed foreseen;
};

FileSystem& Files() { return Engine::Current().platform().files; }

/// The places where `path` may lie in the given folders, best first.
std::vector<std::string> Places(const std::string& path, const std::vector<std::string>& folders) {
  std::vector<std::string> places;
  if (("/" + path + "/").find("/../") != std::string::npos) return places;
  for (const std::string& folder : folders) places.push_back(fmt::format("{}/{}", folder, path));
  return places;
}

std::vector<std::string> Places(const std::string& path) { return Places(path, Service<ContentState>().folders); }

/// Reads files that are about to be asked for. It runs on a thread, so it keeps to its own copies of the folders and of
/// what the main thread holds, and touches nothing of the engine but the file system. What is held already is not read
/// again, though the files that it names are.
class Foreseer {
 public:
  Foreseer(const ContentState& state, std::vector<std::string> extensions)
      : files_(Files()),
        folders_(state.folders),
        extensions_(std::move(extensions)),
        held_(state.parsed),
        kept_(state.kept) {}

  Parsed Parse(const std::string& first) {
    std::vector<std::string> waiting{first};
    while (!waiting.empty()) {
      const std::string path = waiting.back();
      waiting.pop_back();
      if (const auto held = held_.find(path); held != held_.end()) {
        Follow(held->second, waiting);
        continue;
      }
      // A fault is left for the main thread to find and report.
      try {
        if (std::optional<std::string> yaml = Read(path)) Follow(parsed_[path] = Data::Parse(*yaml, path), waiting);
      } catch (const DataError&) {
      }
    }
    return std::move(parsed_);
  }

 private:
  std::optional<std::string> Read(const std::string& path) {
    for (const std::string& place : Places(path, folders_)) {
      if (auto bytes = files_.Read(place)) return bytes;
    }
    return std::nullopt;
  }

  /// A file is named by its path without the extension, and a piece of a picture after a '#'.
  void Follow(const Data& data, std::vector<std::string>& waiting) {
    for (const auto& [key, value] : data.isMap() ? data.entries() : std::span<const Data::Entry>()) {
      Follow(value, waiting);
    }
    if (data.isList()) {
      for (const Data& item : data.items()) Follow(item, waiting);
    }
    if (!data.isText() || data.text().find('/') == std::string::npos) return;
    const std::string name = data.text().substr(0, data.text().find('#'));
    for (const std::string& extension : extensions_) {
      const std::string path = name + extension;
      if (kept_.contains(path) || !tried_.insert(path).second) continue;
      if (std::ranges::any_of(Places(path, folders_), [&](const auto& place) { return files_.Exists(place); })) {
        waiting.push_back(path);
      }
    }
  }

  FileSystem& files_;
  std::vector<std::string> folders_, extensions_;
  Parsed held_, parsed_;
  std::set<std::string> kept_, tried_;
};

/// What was foreseen of `path`, if anything; the rest stays for later calls. The first file is waited for, as the
/// others will soon be wanted too; before that, a file is quicker parsed again than waited for.
std::optional<Data> TakeForeseen(const std::string& path) {
  ContentState& state = Service<ContentState>();
  const auto ready = [&] { return state.foreseeing.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
  if (state.foreseeing.valid() && (path == state.firstForeseen || ready())) state.foreseen = state.foreseeing.get();
  const auto found = state.foreseen.find(path);
  if (found == state.foreseen.end()) return std::nullopt;
  Data data = std::move(found->second);
  state.foreseen.erase(found);
  return data;
}

std::optional<Data> Parse(const std::string& path) {
  if (std::optional<Data> foreseen = TakeForeseen(path)) return foreseen;
  const std::optional<std::string> yaml = Content::Read(path);
  if (!yaml) return std::nullopt;
  return Data::Parse(*yaml, path);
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
  ContentState& state = Service<ContentState>();
  state.used.insert(path);
  auto& parsed = state.parsed;
  if (const auto known = parsed.find(path); known != parsed.end()) return known->second;
  std::optional<Data> data = Parse(path);
  if (!data) throw DataError(path + ": no such file");
  return parsed[path] = std::move(*data);
}

std::optional<Data> Content::ParseOnce(const std::string& path) {
  std::optional<Data> data = Parse(path);
  if (data) Service<ContentState>().kept.insert(path);
  return data;
}

void Content::ForgetForeseen() {
  ContentState& state = Service<ContentState>();
  if (state.foreseeing.valid()) state.foreseeing.wait();
  state.foreseeing = {};
  state.foreseen.clear();
}

void Content::Forget(const std::string& path) { Service<ContentState>().parsed.erase(path); }

void Content::ForgetUnused() {
  ContentState& state = Service<ContentState>();
  std::erase_if(state.parsed, [&](const auto& file) {
    return !state.used.contains(file.first) && !state.usedBefore.contains(file.first);
  });
  state.usedBefore = std::exchange(state.used, {});
}

void Content::Foresee(const std::string& path, std::vector<std::string> extensions) {
  ContentState& state = Service<ContentState>();
  if (state.foreseeing.valid() && state.firstForeseen == path) return;  // It is under way.
  ForgetForeseen();
  state.firstForeseen = path;
  state.foreseeing = std::async(std::launch::async, [foreseer = Foreseer(state, std::move(extensions)),
                                                     path]() mutable { return foreseer.Parse(path); });
}

void Content::AddFolder(const std::string& folder) {
  ForgetForeseen();
  auto& folders = Service<ContentState>().folders;
  if (std::ranges::find(folders, folder) == folders.end()) folders.push_back(folder);
}

void Content::RemoveFolder(const std::string& folder) {
  ForgetForeseen();
  ContentState& state = Service<ContentState>();
  std::erase(state.folders, folder);
  std::erase_if(state.parsed, [](const auto& file) { return !Exists(file.first); });
}

std::string FileStem(std::string_view path) {
  path.remove_prefix(path.rfind('/') + 1);
  return std::string(path.substr(0, path.rfind('.')));
}
