/*
 * Runs the engine on headless parts that are members here, so the files, the served page and the
 * clock outlast a Restart, which replaces only the engine. Inputs are written or served first, and
 * stepping and drawing then put them through the game.
 */
#include "fuzz/FuzzEngine.h"

#include <fmt/format.h>

#include "engine/device/Device.h"
#include "engine/device/Store.h"

FuzzEngine::FuzzEngine(std::string_view device) {
  // The scratch folder has to stay first: WriteContent writes to the front one, which keeps fuzzed
  // files out of the project's own content.
  options_.contentFolders = {folder_ / "content", TUMKA_SOURCE_DIR "/content", TUMKA_BUILD_DIR "/baked/content"};
  options_.dataFolder = folder_ / "data";
  if (!device.empty()) options_.deviceProfile = fmt::format(TUMKA_SOURCE_DIR "/content/devices/{}.yaml", device);
  // Has to be written before Restart, which opens it.
  WriteScene("Empty", "objects: {}\n");
  Restart();
}

void FuzzEngine::Restart() {
  engine_.reset();
  engine_.emplace(Platform{files_, clock_, graphics_, typesetter_, sound_, host_, network_, unpacker_, plugins_},
                  options_);
  engine_->Start("Empty");
  DeviceProfile::Addresses& addresses = Device::EditProfile().addresses;
  addresses.androidStore = addresses.iosStore = addresses.iosLookup = "https://store.example";
}

void FuzzEngine::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) engine_->Step();
}

void FuzzEngine::Draw() { engine_->Draw(); }

void FuzzEngine::Settle() { Store::Save(); }

void FuzzEngine::Serve(std::string body) { network_.body = std::move(body); }

void FuzzEngine::WriteData(const std::string& path, const std::optional<std::string>& text) {
  const std::string file = options_.dataFolder + "/" + path;
  if (text) {
    files_.Write(file, *text);
  } else {
    files_.Remove(file);
  }
}

void FuzzEngine::WriteContent(const std::string& path, std::string_view bytes) {
  files_.Write(options_.contentFolders.front() + "/" + path, bytes);
}
