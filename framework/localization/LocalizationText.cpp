/*
 * Turns the content of a table file into key and text pairs, and looks texts up in them. TryParse
 * picks a reader by format; a JSON or XML reader throws on a bad document, whereas the CSV reader
 * returns nothing if its language is missing. JSON and XML content is taken as one language's
 * table, so only CSV uses `lang_key`. The caller sets loaded_lang.
 */
#include "framework/localization/LocalizationText.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "framework/localization/CSVReader.h"
#include "framework/localization/LocalizationManager.h"

namespace {

// Expects an array "data" of objects. A missing "key" or "text" becomes an empty string, but an
// entry that is no object, or a value that is no string, makes the library throw.
LocalizationText ReadJson(const std::string& content) {
  const nlohmann::json document = nlohmann::json::parse(content);
  if (!document.contains("data") || !document["data"].is_array()) throw std::runtime_error("the table has no data");
  LocalizationText table;
  for (const nlohmann::json& pair : document["data"])
    table.data.push_back({pair.value("key", ""), pair.value("text", "")});
  return table;
}

// Expects String elements within LocalizationText and data. pugixml returns its parse errors
// instead of throwing, so they are turned into exceptions here, as with JSON. A missing attribute
// reads as an empty string.
LocalizationText ReadXml(const std::string& content) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(content.data(), content.size());
  if (!parsed) throw std::runtime_error(parsed.description());
  const pugi::xml_node data = document.child("LocalizationText").child("data");
  if (!data) throw std::runtime_error("the table has no data");
  LocalizationText table;
  for (const pugi::xml_node& pair : data.children("String")) {
    table.data.push_back({pair.attribute("key").value(), pair.attribute("text").value()});
  }
  return table;
}

// "\t Play " becomes "Play". In a cell of blanks alone the search gives npos, and npos + 1 is 0,
// so the first erase empties it. Cells can hold different types, hence the formatting.
std::string TrimmedText(const CSVReader::Cell& cell) {
  constexpr const char* kBlanks = " \t";
  std::string text = std::visit([](const auto& value) { return fmt::format("{}", value); }, cell);
  text.erase(text.find_last_not_of(kBlanks) + 1);
  return text.erase(0, text.find_first_not_of(kBlanks));
}

// One table holds several languages, a column for each, and `column` is the language's name. Only
// the first row is checked for it.
std::optional<LocalizationText> ReadCsv(const std::string& content, const std::string& column) {
  std::vector<CSVReader::Row> rows = CSVReader::Read(content);
  if (rows.empty() || !rows.front().contains(column)) return std::nullopt;
  LocalizationText table;
  for (CSVReader::Row& row : rows) table.data.push_back({TrimmedText(row["Keys"]), TrimmedText(row[column])});
  return table;
}

}  // namespace

std::optional<LocalizationText> LocalizationText::TryParse(const std::string& content, TextFormat format,
                                                           const std::string& lang_key) {
  switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot:
      return ReadJson(content);
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot:
      return ReadXml(content);
    case TextFormat::Obsolete:
      return ReadCsv(content, lang_key);
    case TextFormat::none:
      break;
  }
  return std::nullopt;
}

// Searches from the front, so the first of two equal keys wins. An entry with an empty text counts
// as found and does not give way to the default.
std::string LocalizationText::Get(const std::string& key, const std::string& defVal) const {
  const auto found = std::ranges::find(data, key, &LocalTextData::key);
  if (found != data.end()) return found->text;
  if (!defVal.empty()) return defVal;
  Log::Error("{}Text with key '{}'  does not exist .", LocalizationManager::log_prefix, key);
  return empty;
}
