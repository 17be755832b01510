/*
 * Ties the keys of the settings file to their members, and derives the version of the global
 * assets and its folder name from one signed number.
 */
#include "framework/core/VyxSettingsData.h"

#include "engine/scene/Schema.h"
#include "framework/core/ConstSettings.h"

void VyxSettingsData::Describe(Schema<VyxSettingsData>& schema) {
  using Self = VyxSettingsData;
  schema.Field("android_policy_url", &Self::android_policy_url)
      .Field("ios_policy_url", &Self::ios_policy_url)
      .Field("android_terms_url", &Self::android_terms_url)
      .Field("ios_terms_url", &Self::ios_terms_url)
      .Field("click_btn_sound", &Self::click_btn_sound)
      .Field("audio_controller_debug", &Self::audio_controller_debug)
      .Field("audio_groups", &Self::audio_groups)
      .Field("scene_loader_debug", &Self::scene_loader_debug)
      .Field("transition_duration", &Self::transition_duration)
      .Field("first_scene_name", &Self::first_scene_name)
      .Field("transition_method", &Self::transition_method)
      .Field("available_languages", &Self::available_languages)
      .Field("localized_local_storage", &Self::localized_local_storage)
      .Field("locale_text_format", &Self::locale_text_format)
      .Field("localized_text_path", &Self::localized_text_path)
      .Field("asset_bundle_storage_enabled", &Self::asset_bundle_storage_enabled)
      .Field("global_bundle_storage_path", &Self::global_bundle_storage_path)
      .Field("custom_global_assets_version", &Self::custom_global_assets_version)
      .Field("static_awake_initialization", &Self::static_awake_initialization);
}

// A negative setting gives 1, zero gives the application's version number, and a positive one is
// returned unchanged: -1 gives 1, 7 gives 7.
unsigned VyxSettingsData::global_assets_version() const {
  // Tested first, because a negative int returned as unsigned would wrap round to a huge number.
  if (custom_global_assets_version < 0) return 1;
  return custom_global_assets_version == 0 ? ConstSettings::GetVersionNumber() : custom_global_assets_version;
}

// Looks at the raw setting, since global_assets_version() answers 1 both for -1 and for 1: here -1
// gives an empty name and 1 gives "1".
std::string VyxSettingsData::global_assets_version_folder() const {
  return custom_global_assets_version < 0 ? "" : std::to_string(global_assets_version());
}
