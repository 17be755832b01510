#pragma once

#include <string>
#include <vector>

#include "framework/core/AudioGroupSettings.h"
#include "framework/core/PathInfo.h"
#include "framework/core/TextFormat.h"
#include "framework/core/TransitionMethod.h"

/// The project settings: what `content/resources/ProjectSettings.yaml` may set, with the defaults.
struct VyxSettingsData {
  static void Describe(Schema<VyxSettingsData>& schema);

  unsigned global_assets_version() const;
  /// Empty if the assets have no folder for each version.
  std::string global_assets_version_folder() const;

  std::string android_policy_url = "https://policy.vyx.example/privacy_policy_app.html";
  std::string ios_policy_url = "https://policy.vyx.example/privacy_policy_app_ios.html";
  std::string android_terms_url = "https://policy.vyx.example/terms_of_use_app.html";
  std::string ios_terms_url = "https://policy.vyx.example/terms_of_use_app_ios.html";

  std::string click_btn_sound = "Button - Click";
  bool audio_controller_debug = false;
  /// Effects, voices, music.
  std::vector<AudioGroupSettings> audio_groups{{false, false, 0.8F}, {false, false, 1}, {true, true, 0.3F}};

  bool scene_loader_debug = false;
  float transition_duration = 0.5F;
  std::string first_scene_name = "MainMenu";
  TransitionMethod transition_method = TransitionMethod::Tween;

  std::vector<Language> available_languages{Language::English, Language::Russian};
  /// The languages whose files ship with the game even when the others are downloaded.
  std::vector<Language> localized_local_storage;
  TextFormat locale_text_format = TextFormat::none;
  PathInfo localized_text_path{"LanguageText/Text", ""};

  bool asset_bundle_storage_enabled = false;
  std::string global_bundle_storage_path;
  /// -1 for no version folder, 0 for the application's version.
  int custom_global_assets_version = -1;

  bool static_awake_initialization = true;
};
