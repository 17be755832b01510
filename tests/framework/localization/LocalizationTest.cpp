/*
 * Follows the language of the game from the first start to the texts and sounds that it yields.
 * Starts are repeated with other device languages, stored values, table files and downloads, and a
 * shared check then compares the manager's answers with the resources read directly. When
 * something is unusable, the tests expect a step back, to a good copy, to the device's language or
 * to English, and a line in the log.
 */
#include "engine/device/Device.h"
#include "engine/device/Store.h"
#include "engine/resources/Resources.h"
#include "framework/core/Utils.h"
#include "framework/localization/Languages.h"
#include "framework/localization/LoadableLangText.h"
#include "framework/localization/LocalizationManager.h"
#include "tests/support/GameTest.h"

namespace {

using LocalizationTest = GameTest;

// Reads the table past the manager, to have something independent to compare with. A missing or
// unreadable table throws here and fails the test at once.
LocalizationText Table(const std::string& name) {
  const std::string text = Resources::Text("LanguageText/Text" + Utils::ToLower(name)).value();
  return LocalizationText::TryParse(text, TextFormat::JsonSingleRoot, name).value();
}

// Name, sound and text are checked together, since a change that reached just one of them would
// leave the game speaking two languages.
void ExpectSpeaks(const std::string& name) {
  EXPECT_EQ(Languages::GetLanguageName(), name);
  EXPECT_EQ(LocalizationManager::GetSound("am-1"), Resources::Clip("Sounds/MultiLanguage/" + name + "/am-1"));
  EXPECT_EQ(LocalizationManager::GetString("quit_dialogue"), Table(name).Get("quit_dialogue", ""));
}

TEST_F(LocalizationTest, TheFirstStartFollowsTheDevice) {
  for (const auto& [device, game] :
       {std::pair{"Polish", "Polish"}, {"Ukrainian", "Russian"}, {"Hungarian", "English"}, {"Catalan", "English"}}) {
    SCOPED_TRACE(device);
    // Without this, a language stored in the round before could win over that of the device.
    Store::DeleteAll();
    options.language = device;
    StartWith();
    ExpectSpeaks(game);
  }
}

TEST_F(LocalizationTest, AStoredLanguageThatTheGameDoesNotSpeakIsChosenAgain) {
  options.language = "Polish";
  // Both are valid values of the enum but not languages of the game, unlike the values in the next
  // test.
  for (const Language stored : {Language::French, Language::Thai}) {
    SCOPED_TRACE(EnumName(stored));
    Store::Set(Languages::settings_lang_pref, static_cast<int>(stored));
    StartWith();
    ExpectSpeaks("Polish");
    // The new choice is also written back, so the bad value does not turn up at the next start.
    EXPECT_EQ(Store::GetInt(Languages::settings_lang_pref), static_cast<int>(Language::Polish));
    EXPECT_EQ(Logged("is not one that the game speaks"), 1);
  }
}

TEST_F(LocalizationTest, AStoredLanguageThatIsNoneGivesWayToTheGoodCopyThenToTheDevice) {
  options.language = "Polish";
  // Wrong type, fraction, numbers that are no language, and numbers too large for an int. 30 is
  // Russian, so 30.5 simply cut to an integer would pass as Russian; alone it has to lead to the
  // device's Polish.
  for (const char* stored : {"\"Russian\"", "30.5", "2", "99", "-5", "99999999999", "1e300"}) {
    for (const bool withGoodCopy : {true, false}) {
      SCOPED_TRACE(fmt::format("{}, {}", stored, withGoodCopy ? "with a good copy" : "alone"));
      StartWith("objects: {}", [&] {
        // Clears the whole folder, or the good copy of the round before would still be there when
        // the bad value is meant to stand alone.
        files.Remove(data.path());
        data.Write("settings.json", fmt::format(R"({{"CurrentLanguage": {}}})", stored));
        if (withGoodCopy) data.Write("settings.json.good", R"({"CurrentLanguage": 30})");
      });
      ExpectSpeaks(withGoodCopy ? "Russian" : "Polish");
      EXPECT_EQ(Logged("settings.json holds CurrentLanguage = "), 1);
    }
  }
}

TEST_F(LocalizationTest, AChangeTakesEffectAtOnceAndSurvivesARestart) {
  StartWith();
  int changes = 0;
  Languages::OnLangChange().Add([&](Language language) {
    // Checked inside the handler, because texts and sounds must already be switched when listeners
    // hear of the change.
    ExpectSpeaks(EnumName(language));
    ++changes;
  });
  // Five attempts, two changes: the next language, then Polish. Polish again is no change,
  // "russian" in small letters is not accepted as a name, and Thai is refused with a log line.
  Languages::SetLanguage(Languages::GetNextLanguage());
  Languages::SetLanguageByName("Polish");
  Languages::SetLanguage(Language::Polish);
  Languages::SetLanguageByName("russian");
  Languages::SetLanguage(Language::Thai);
  EXPECT_EQ(Logged("Language are not available for project Thai"), 1);
  EXPECT_EQ(changes, 2);
  // Polish is the last in the list, so the next one wraps round to the first.
  EXPECT_EQ(Languages::GetNextLanguage(), Language::English);

  StartWith();
  ExpectSpeaks("Polish");
  // The name is Cyrillic with its upper and lower case mixed up, and a clip must be found for it
  // nonetheless.
  EXPECT_TRUE(LocalizationManager::GetSound("фЕЙЕРВЕРК"));
}

TEST_F(LocalizationTest, EveryTableHasTheSameKeys) {
  const auto keys = [](Language language) {
    // A set, so the order of the keys does not matter, and a key listed twice is not noticed here.
    std::set<std::string> all;
    for (const LocalTextData& pair : Table(EnumName(language)).data) all.insert(pair.key);
    return all;
  };
  for (const Language language : Languages::available_languages()) EXPECT_EQ(keys(language), keys(Language::English));
}

TEST_F(LocalizationTest, ABrokenTableGivesWayToTheMainLanguages) {
  options.language = "Polish";
  // Not complete JSON, JSON without the data, and data of the wrong type; all three must end in
  // the English table, not in an empty one.
  for (const char* broken : {"{\"data\": [", "{}", "{\"data\": 3}"}) {
    WriteContent("resources/LanguageText/Textpolish.json", broken);
    StartWith();
    EXPECT_EQ(Logged("could not read resources"), 1) << broken;
    EXPECT_EQ(Logged("Text file for Polish not found !"), 1);
    EXPECT_EQ(LocalizationManager::loaded_text_lang(), Language::English);
  }
}

TEST_F(LocalizationTest, EachFormatIsRead) {
  // Each table says the same in its own format. The second "a" without a text must not replace the
  // first. In the last one the column is found by its heading, and the quoted cell keeps its comma
  // but loses the leading space and the backslash. A missing text counts as empty.
  const std::pair<TextFormat, std::string> tables[] = {
      {TextFormat::JsonSeveralRoot, R"({"data": [{"key": "a", "text": "x, y"}, {"key": "a"}, {"key": "b"}]})"},
      {TextFormat::XmlSingleRoot,
       R"(<LocalizationText><data><String key="a" text="x, y"/><String key="b"/></data></LocalizationText>)"},
      {TextFormat::Obsolete, "Keys,Thai,Polish\r\n,1,2\n\ra,3,\" x, \\y\"\nb,4,\n"},
  };
  for (const auto& [format, text] : tables) {
    const LocalizationText table = LocalizationText::TryParse(text, format, "Polish").value();
    EXPECT_EQ(table.Get("a", "default"), "x, y") << text;
    EXPECT_EQ(table.Get("b", "default"), "");
    // Keys are case-sensitive. A key that is not found gives the caller's default, or the mark
    // "####" if that default is empty.
    EXPECT_EQ(table.Get("A", "default"), "default");
    EXPECT_EQ(table.Get("A", ""), "####");
    EXPECT_EQ(Logged("Text with key 'A'  does not exist ."), 1);
  }
  // Despite its name, the parser throws when the document has no data at all.
  EXPECT_THROW(LocalizationText::TryParse("<LocalizationText/>", TextFormat::XmlSingleRoot, ""), std::runtime_error);
}

TEST_F(LocalizationTest, OnlyAGoodDownloadIsCached) {
  const std::string address = "https://texts.example/english";
  WriteContent("resources/ProjectSettings.yaml",
               "{locale_text_format: JsonSingleRoot, localized_text_path: {prefix: 'https://texts.example/'}}");
  const std::string cached = LoadableLangText::GetCachePath(address);
  // Cache and download are both unreadable here, so the start has to try one after the other, end
  // without a text and leave no file in the cache.
  files.Write(cached, "{");
  network.Serve(address + ".json", "<html>");
  StartWith();
  EXPECT_EQ(Logged("Read cache error"), 1);
  EXPECT_EQ(Logged("could not read download"), 1);
  EXPECT_EQ(Logged("Text file for English not found !"), 1);
  EXPECT_FALSE(files.Exists(cached));

  network.Serve(address + ".json", R"({"data": [{"key": "a", "text": "b"}]})");
  for (int run = 0; run < 2; ++run) {
    StartWith();
    EXPECT_EQ(LocalizationManager::GetString("a"), "b");
    // Stays at 2 over both runs: one request for the bad page before and one for the good table.
    // The second run takes its text from the cache.
    EXPECT_EQ(network.asked.size(), 2);
  }

  // Slashes and backslashes from the address and the version turn into underscores, so the result
  // remains a single file name inside the cache folder.
  Device::EditProfile().applicationVersion = "/../../1";
  EXPECT_EQ(LoadableLangText::GetCachePath("https://a/..\\b"), Device::CacheFolder() + "/CachedText/.._b_.._.._1.t");
}

}  // namespace
