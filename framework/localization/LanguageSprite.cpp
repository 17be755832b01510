#include "engine/graphics/SpriteRenderer.h"
#include "framework/localization/LanguageFollower.h"

/// For lettering that is drawn: swaps the sprite on its object in the languages that have one of their own.
class LanguageSprite : public LanguageFollower {
 public:
  struct Version {
    static void Describe(Schema<Version>& schema) {
      schema.Field("language", &Version::language).Field("sprite", &Version::sprite);
    }

    Language language = Language::None;
    SpriteRef sprite;
  };

  static void Describe(Schema<LanguageSprite>& schema) { schema.Field("versions", &LanguageSprite::versions); }

 private:
  void Refresh(Language lang) override {
    SpriteRef& shown = object().Get<SpriteRenderer>()->sprite;
    if (!usual_) usual_ = shown;
    const auto version = std::ranges::find(versions, lang, &Version::language);
    shown = version == versions.end() ? usual_ : version->sprite;
  }

  std::vector<Version> versions;
  SpriteRef usual_;
};

REGISTER_COMPONENT(LanguageSprite);
