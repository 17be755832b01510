#pragma once

#include <string>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/scene/Object.h"
#include "framework/core/Language.h"

/// The characters' own list of clips, and the play list of lines that they say directly. A clip is chosen by a part of
/// its name, and known afterwards by a hash that is never 0. As a component, it fills the list, follows the language
/// and keeps the screen awake.
class SoundEffectsController : public Component {
 public:
  static std::vector<ClipRef>& list_sound_effects();

  /// The first that matches, or none.
  static ClipRef SelectSingle(const std::string& name);
  static ClipRef SelectRandom(const std::string& name);

  static void StopAll();
  // These answer the clip's hash, or 0 if none matches.
  static int StopAnd_Play_By_Name_Once(const std::string& name);
  static int StopAnd_Play_By_Name_Random(const std::vector<std::string>& names);
  /// Lists the last clip that matches, and plays it if nothing was listed.
  static int Play_By_Name_Delayed(const std::string& name);
  /// Despite its name, true while that clip is still playing.
  static bool IsThisClipEnded(int hashForCheck);

  /// Adds the clips of the folder that serves that language.
  static void SwitchLanguage(const std::string& language);
  static void LoadFromResources(const std::string& folder);
  static void ClearSoundList() { list_sound_effects().clear(); }
  static void SaveLanguage(Language lang);
  /// Starts replacing the list with a downloaded bundle.
  static void CreateLoadObject();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

  void OnLanguageLoaded(Language lang);
};
