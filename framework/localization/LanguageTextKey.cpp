#include "engine/ui/Text.h"
#include "framework/localization/LanguageFollower.h"

/// Fills the text on its object from the language's table.
class LanguageTextKey : public LanguageFollower {
 public:
  static void Describe(Schema<LanguageTextKey>& schema) {
    schema.Field("text_key", &LanguageTextKey::text_key).Field("defaultValue", &LanguageTextKey::defaultValue);
  }

  std::string text_key;
  /// Shown when the table lacks the key. If empty, it is what the text said at first.
  std::string defaultValue;

 private:
  void Refresh(Language) override {
    std::string& text = object().Get<Text>()->text;
    if (defaultValue.empty()) defaultValue = text;
    text = LocalizationManager::GetString(text_key, defaultValue);
  }
};

REGISTER_COMPONENT(LanguageTextKey);
