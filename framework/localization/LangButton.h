#pragma once

#include <map>

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/LanguageFollower.h"

/// Shows the current language's flag on its own image, and its name in a caption.
class LangButton : public LanguageFollower {
 public:
  static void Describe(Schema<LangButton>& schema);

  static std::string GetLangText(Language lang);
  void SetSprite(Language lang);
  SpriteRef GetLangSprite(Language lang) const;
  Handle<Image> GetButtonImage() const { return object().Get<Image>(); }
  /// Replaces the children of `toggles_parrent` with one toggle for each flag.
  void SpawnToggles();

  /// Each is named after its language.
  std::vector<SpriteRef> lang_array;
  /// Hidden when there is no choice of language.
  Handle<Object> parentSettings;
  Handle<Object> toggles_parrent;
  Template toggle_prefab;
  Handle<Text> language_text;

 private:
  void OnCreate() override;
  void Refresh(Language lang) override { SetSprite(lang); }

  std::map<Language, SpriteRef> lang_icons_;
};
