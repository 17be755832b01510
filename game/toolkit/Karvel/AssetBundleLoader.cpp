/*
 * Downloads the clips in a routine while the overlay shows the percentage, then destroys its own
 * object, and the overlay with it.
 */
#include "game/toolkit/Karvel/AssetBundleLoader.h"

#include <imgui.h>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "game/toolkit/Karvel/SoundEffectsController.h"

REGISTER_COMPONENT(AssetBundleLoader);

Routine AssetBundleLoader::Download() {
  const DeviceProfile& device = Device::Profile();
  www.emplace(device.addresses.soundBundles + device.language + device.addresses.soundBundleSuffix, 1);
  co_await www->Load();
  Log::Info("Loaded ");
  // Thrown before the list is replaced, so a failed download leaves the earlier clips in place.
  if (!www->loaded()) throw std::runtime_error("WWW download had an error: " + www->error());
  SoundEffectsController::list_sound_effects() = www->Clips();
  object().Destroy();
}

void AssetBundleLoader::OnOverlay() {
  ImGui::SetNextWindowPos({50, 50});
  ImGui::SetNextWindowSize({50, 50});
  ImGui::Begin("Sound bundle", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoBackground);
  // Shows 0 until www exists; a progress of 0.42 shows as 42.
  ImGui::Text("%d", www ? static_cast<int>(www->progress() * 100) : 0);
  ImGui::End();
}
