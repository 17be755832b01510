#include "engine/ui/Text.h"
#include "framework/localization/LanguageFollower.h"

/// Fills the text on its object with one of the words that every table has.
class LanguageText : public LanguageFollower {
 public:
  enum class AliasNames { play_btn };

  static void Describe(Schema<LanguageText>& schema) { schema.Field("alias", &LanguageText::alias); }

  AliasNames alias = AliasNames::play_btn;

 private:
  void Refresh(Language) override { object().Get<Text>()->text = LocalizationManager::GetString(EnumName(alias)); }
};

REGISTER_COMPONENT(LanguageText);
