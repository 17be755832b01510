/*
 * Fills a map from language to flag out of sprites named after languages, then uses it both for
 * the button and for the row of toggles. A change of language arrives through Refresh(), which
 * hands it to SetSprite() for the picture and the caption. OnCreate() has to run before either
 * use, since it alone fills the map.
 */
#include "framework/localization/LangButton.h"

#include "engine/core/Log.h"
#include "framework/localization/LangToggle.h"
#include "framework/localization/Languages.h"

REGISTER_COMPONENT(LangButton);

namespace {

// A language that is not listed gets the fallback of GetLangText(), such as "Language: English"
// for English.
constexpr std::pair<Language, const char*> kCaptions[] = {
    {Language::Belarusian, "Мова: Беларуская"},
    {Language::Catalan, "Idioma: català"},
    {Language::Chinese, "语言中文"},
    {Language::Czech, "Jazyk: čeština"},
    {Language::Danish, "Sprog: dansk"},
    {Language::Dutch, "Taal: Nederlands"},
    {Language::Finnish, "Suomalainen"},
    {Language::French, "Langue: Française"},
    {Language::German, "Sprache: Deutsche"},
    {Language::Greek, "ελληνική γλώσσα"},
    {Language::Indonesian, "Bahasa: Indonesia"},
    {Language::Italian, "lingua italiana"},
    {Language::Japanese, "日本語"},
    {Language::Korean, "언어 한국어"},
    {Language::Norwegian, "Norsk språk"},
    {Language::Polish, "Język: Polski"},
    {Language::Portuguese, "Idioma: Portugues"},
    {Language::Romanian, "limba română"},
    {Language::Russian, "Язык: Русский"},
    {Language::Spanish, "Lengua: Española"},
    {Language::Turkish, "Dil Türkçe"},
    {Language::Ukrainian, "Мова: Українська"},
    {Language::Vietnamese, "Tiếng việt"},
    {Language::Hindi, "भाषा हिंदी"},
};

}  // namespace

void LangButton::Describe(Schema<LangButton>& schema) {
  schema.Field("lang_array", &LangButton::lang_array)
      .Field("parentSettings", &LangButton::parentSettings)
      .Field("toggles_parrent", &LangButton::toggles_parrent)
      .Field("toggle_prefab", &LangButton::toggle_prefab)
      .Field("language_text", &LangButton::language_text)
      .Operation("SpawnToggles", &LangButton::SpawnToggles);
}

void LangButton::OnCreate() {
  if (parentSettings && Languages::available_languages().size() <= 1) parentSettings->SetActive(false);
  for (const SpriteRef& sprite : lang_array) {
    if (!sprite) continue;
    // A name that is no language parses to None and is only logged. If two sprites carry the same
    // name, the later one in `lang_array` wins.
    if (const Language lang = Utils::ToEnum(sprite->name, Language::None); lang != Language::None) {
      lang_icons_[lang] = sprite;
    } else {
      Log::Info("LangButton: Key are not language {}", sprite->name);
    }
  }
}

std::string LangButton::GetLangText(Language lang) {
  for (const auto& [language, caption] : kCaptions) {
    if (language == lang) return caption;
  }
  return "Language: " + EnumName(lang);
}

void LangButton::SetSprite(Language lang) {
  // Without an image of its own it only names the language.
  if (const Handle<Image> image = GetButtonImage()) {
    // A language without a flag leaves the previous picture in place, while the caption below
    // still changes.
    if (SpriteRef icon = GetLangSprite(lang)) image->sprite = std::move(icon);
  }
  if (language_text) language_text->text = GetLangText(lang);
}

// Logs a missing flag and answers with an empty sprite, which SetSprite() tests for.
SpriteRef LangButton::GetLangSprite(Language lang) const {
  if (lang_icons_.contains(lang)) return lang_icons_.at(lang);
  Log::Error("No language icon for {}", EnumName(lang));
  return {};
}

void LangButton::SpawnToggles() {
  if (!toggles_parrent || !toggle_prefab) return;
  // The old toggles go first, so that calling this again does not double them. With an empty map
  // the parent ends up with none.
  for (const Handle<Object>& child : toggles_parrent->Children()) child->Destroy();
  // The map goes through its keys in order, so the toggles follow the order of the Language values
  // and not that of `lang_array`.
  for (const auto& [lang, icon] : lang_icons_) {
    toggle_prefab.Instantiate(toggles_parrent, [&](Object& toggle) {
      toggle.SetName(EnumName(lang));
      toggle.SetLocalScale(1);
      // The root object of `toggle_prefab` must carry both an Image and a LangToggle, since both
      // are looked up on the new object itself.
      toggle.Get<Image>()->sprite = icon;
      toggle.Get<LangToggle>()->lang = lang;
    });
  }
}
