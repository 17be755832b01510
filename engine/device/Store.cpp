#include "engine/device/Store.h"

#include <climits>
#include <cmath>
#include <future>
#include <map>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/FileSystem.h"

namespace {

using Values = std::map<std::string, Store::Value>;

constexpr double kSaveDelay = 0.5;
constexpr double kRetryDelay = 10;
/// What a value is cut to in the log, so that a huge one does not flood it.
constexpr std::size_t kShownBytes = 60;
/// The replacement character, which stands in a file's text for each byte that breaks UTF-8, so that the rest of the
/// file can still be read.
constexpr std::string_view kMarker = "\xEF\xBF\xBD";

constinit const StoredInt* lastRule = nullptr;

/// How long the UTF-8 character is that `text` begins with: 0 for a byte that breaks UTF-8.
std::size_t CharacterLength(std::string_view text) {
  const auto byte = [text](std::size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0U; };
  // The second byte's range, per lead byte, rules out long forms of short characters, surrogates and numbers beyond
  // the last character.
  struct Form {
    unsigned first, last;
    std::size_t length;
    unsigned low, high;
  };
  static constexpr Form kForms[] = {
      {0x00, 0x7F, 1, 0x00, 0xFF}, {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF},
      {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF},
      {0xF0, 0xF0, 4, 0x90, 0xBF}, {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F}};
  const unsigned lead = byte(0);
  for (const Form& form : kForms) {
    if (lead < form.first || lead > form.last) continue;
    if (form.length > 1 && (byte(1) < form.low || byte(1) > form.high)) return 0;
    for (std::size_t at = 2; at < form.length; ++at) {
      if ((byte(at) & 0xC0U) != 0x80) return 0;
    }
    return form.length;
  }
  return 0;
}

/// The text with each byte that breaks UTF-8 replaced by the marker.
std::string Marked(std::string_view text) {
  std::string marked;
  while (!text.empty()) {
    const std::size_t length = CharacterLength(text);
    marked += length == 0 ? kMarker : text.substr(0, length);
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return marked;
}

bool IsUtf8(std::string_view text) { return Marked(text) == text; }
bool HoldsMarker(std::string_view text) { return text.find(kMarker) != std::string_view::npos; }

/// Whether the file holds replacement characters of its own, raw or escaped.
bool WritesMarker(std::string_view text) {
  std::string lowered(text);
  std::ranges::transform(lowered, lowered.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
  return HoldsMarker(text) || lowered.find("\\ufffd") != std::string::npos;
}

/// A file's text as JSON, with the bytes that break UTF-8 marked.
struct Parsed {
  nlohmann::json json;
  bool marked = false;
};

/// Nothing if the file is no object, or if replacement characters of its own could be taken for marks.
std::optional<Parsed> Parse(const std::string& text) {
  std::string marked = Marked(text);
  const bool broken = marked != text;
  if (broken && WritesMarker(text)) return std::nullopt;
  nlohmann::json json = nlohmann::json::parse(std::move(marked), nullptr, false);
  if (!json.is_object()) return std::nullopt;
  return Parsed{std::move(json), broken};
}

/// A whole number too big for an int is kept as a float, so that it is never taken for another number.
Store::Value Number(const nlohmann::json& value) {
  const double number = value.get<double>();
  if (number < INT_MIN || number > INT_MAX) return static_cast<float>(number);
  return static_cast<int>(value.get<std::int64_t>());
}

/// Nothing if the store holds no such kind of value.
std::optional<Store::Value> ValueOf(const nlohmann::json& value) {
  if (value.is_number_integer()) return Number(value);
  if (value.is_number_float()) return static_cast<float>(value.get<double>());
  if (value.is_string()) return value.get<std::string>();
  return std::nullopt;
}

std::string Shown(const nlohmann::json& value) {
  std::string shown = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (shown.size() <= kShownBytes) return shown;
  std::size_t cut = kShownBytes;
  while ((shown[cut] & 0xC0) == 0x80) --cut;  // Not within a character.
  return shown.substr(0, cut) + "…";
}

std::string Shown(const Store::Value& value) {
  if (const std::string* text = std::get_if<std::string>(&value)) return Shown(nlohmann::json(*text));
  return std::visit([](const auto& number) { return fmt::format("{}", number); }, value);
}

nlohmann::json ToJson(const Store::Value& value) {
  return std::visit([](const auto& held) { return nlohmann::json(held); }, value);
}

std::string Print(const Values& values) {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : values) json[key] = ToJson(value);
  return json.dump(2) + "\n";
}

/// An entry of a file that cannot be used.
struct Problem {
  std::string key, shown, trouble;
};

/// One of the two files, as it was found.
struct Found {
  bool present = false;
  std::optional<std::string> text;
  std::string trouble;  ///< Why none of it can be used.
  std::optional<Values> values;
  std::vector<Problem> problems;  ///< The entries left out of `values`.
};

/// An entry of a file, as the store takes it: its value, or what keeps it out.
struct Entry {
  std::optional<Store::Value> value;
  std::string trouble;
};

Entry Take(const std::string& key, const nlohmann::json& json, bool marked) {
  const bool broken = marked && (HoldsMarker(key) || (json.is_string() && HoldsMarker(json.get<std::string>())));
  if (broken) return {.trouble = "not UTF-8"};
  std::optional<Store::Value> value = ValueOf(json);
  if (!value) return {.trouble = "neither a number nor a text"};
  std::string unfit = Store::Unfit(key, *value);
  return unfit.empty() ? Entry{.value = std::move(value)} : Entry{.trouble = std::move(unfit)};
}

Found Look(FileSystem& files, const std::string& path) {
  Found found;
  try {
    found.text = files.Read(path);
    found.present = found.text.has_value();
  } catch (const std::exception& failure) {
    found.present = true;
    found.trouble = fmt::format("cannot be read ({})", failure.what());
    return found;
  }
  if (!found.present) return found;
  const std::optional<Parsed> parsed = Parse(*found.text);
  if (!parsed) {
    found.trouble = "is damaged";
    return found;
  }
  found.values.emplace();
  for (const auto& [key, value] : parsed->json.items()) {
    if (Entry entry = Take(key, value, parsed->marked); entry.value) {
      found.values->emplace(key, std::move(*entry.value));
    } else {
      found.problems.push_back({key, Shown(value), std::move(entry.trouble)});
    }
  }
  return found;
}

/// What takes the place of what the file cannot give: of all of it, or of some entries.
std::string Replacement(const Found& good, bool whole) {
  if (good.values) return whole ? "the last good copy is used" : "the last good copy is used for them";
  const std::string loss = whole ? "the settings start afresh" : "they are dropped";
  return (good.present ? "the good copy is damaged too, so " : "there is no good copy, so ") + loss;
}

std::string Listed(const std::vector<Problem>& problems) {
  std::vector<std::string> entries;
  for (const Problem& problem : problems) {
    entries.push_back(fmt::format("{} = {} ({})", problem.key, problem.shown, problem.trouble));
  }
  return fmt::format("{}", fmt::join(entries, ", "));
}

struct StoreState {
  StoreState() {
    try {
      Load();
    } catch (const std::exception& failure) {
      Log::Error("Cannot read the settings: {}", failure.what());
    }
  }

  /// Whatever moment a run is ended at, the next finds either a whole file or the good copy. The good copy is written
  /// only over values that were read from a file.
  void Load() {
    Found main = Look(files, path);
    if (main.values && main.problems.empty()) {
      values = std::move(*main.values);
      trusted = true;
      return;
    }
    const Found good = Look(files, lastGoodPath);
    trusted = main.values || good.values || !good.present;
    if (!main.present && !good.present) return;  // The first run.
    values = main.values ? Mended(std::move(*main.values), main.problems, good) : good.values.value_or(Values());
    saveAt = 0;
    if (!main.present) return Log::Warning("{} is missing; {}", path, Replacement(good, true));
    if (!main.values) return Log::Warning("{} {}; {}; {}", path, main.trouble, SetAside(main), Replacement(good, true));
    Log::Warning("{} holds {}; {}; {}", path, Listed(main.problems), SetAside(main), Replacement(good, false));
  }

  /// The file's own values, with the good copy's for those that it could not give.
  static Values Mended(Values own, const std::vector<Problem>& problems, const Found& good) {
    if (!good.values) return own;
    for (const Problem& problem : problems) {
      if (const auto replacement = good.values->find(problem.key); replacement != good.values->end()) {
        own.insert(*replacement);
      }
    }
    return own;
  }

  /// A copy is kept, so that nothing is lost; one that cannot be read can only be moved.
  std::string SetAside(const Found& found) const {
    const std::string aside = path + ".damaged";
    try {
      if (found.text) {
        files.Write(aside, *found.text);
      } else {
        files.Rename(path, aside);
      }
      return "it is kept as " + aside;
    } catch (const std::exception& failure) {
      return fmt::format("it could not be kept aside ({}) and stays as it is", failure.what());
    }
  }

  void Changed() { saveAt = std::min(saveAt.value_or(HUGE_VAL), Time::UnscaledNow() + kSaveDelay); }

  /// Writing waits for the disk, which a frame cannot afford, so it is done on another thread. How it went is known
  /// a while later, by the game's clock, so that a run goes the same way however quick the disk is.
  void StartWriting() {
    writing = std::async(std::launch::async, [this, text = Print(values)] { Write(text); });
    heardAt = Time::UnscaledNow() + kSaveDelay;
    saveAt.reset();
  }
  /// For a value that the game relies on: it is on the disk before the game goes on, though how the writing went is
  /// heard when it would be for any other.
  void WriteThrough() {
    FinishWriting();
    StartWriting();
    writing.wait();
  }
  /// If it failed, the values are written again later.
  void FinishWriting() {
    if (!writing.valid()) return;
    try {
      writing.get();
      failing = false;
    } catch (const std::exception& failure) {
      saveAt = std::min(saveAt.value_or(HUGE_VAL), Time::UnscaledNow() + kRetryDelay);
      if (std::exchange(failing, true)) return;
      Log::Error("Cannot save the settings: {}", failure.what());
      Store::SaveFailed().Raise(failure.what());
    }
  }
  /// The file is whole before the good copy is touched, so that one of them always is.
  void Write(const std::string& text) const {
    files.Write(path, text);
    if (trusted) files.Write(lastGoodPath, text);
  }

  FileSystem& files = Engine::Current().platform().files;
  std::string path = Engine::Current().options().dataFolder + "/settings.json";
  std::string lastGoodPath = path + ".good";
  Values values;
  bool trusted = false;          ///< The values were read from a file, or there is no good copy to lose.
  std::optional<double> saveAt;  ///< Set while there are unsaved changes.
  bool failing = false;
  std::future<void> writing;  ///< Its destructor waits for it.
  double heardAt = 0;         ///< When the outcome of the writing is taken, by the game's clock.
};

struct StoreEvents {
  Event<const std::string&, const Store::Value&> stored;
  Event<const std::string&> saveFailed;
};

StoreState& State() { return Service<StoreState>(); }

template <class T>
T Get(const std::string& key, const T& fallback) {
  const auto found = State().values.find(key);
  const T* value = found != State().values.end() ? std::get_if<T>(&found->second) : nullptr;
  return value != nullptr ? *value : fallback;
}

}  // namespace

StoredInt::StoredInt(std::string_view key, int least, int most, bool (*named)(int)) noexcept
    : key(key), least(least), most(most), named(named), next(lastRule) {
  lastRule = this;
}

const StoredInt* StoredInt::Find(std::string_view key) {
  for (const StoredInt* rule = lastRule; rule != nullptr; rule = rule->next) {
    if (rule->key == key) return rule;
  }
  return nullptr;
}

bool StoredInt::Allows(const Store::Value& value) const {
  const int* number = std::get_if<int>(&value);
  return number != nullptr && *number >= least && *number <= most && (named == nullptr || named(*number));
}

std::string StoredInt::Expected() const {
  if (named == nullptr) return fmt::format("a whole number from {} to {}", least, most);
  std::vector<int> numbers;
  for (int number = least; number <= most; ++number) {
    if (named(number)) numbers.push_back(number);
  }
  return fmt::format("one of {}", fmt::join(numbers, ", "));
}

int Store::GetInt(const std::string& key, int fallback) { return Get(key, fallback); }
float Store::GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }
std::string Store::GetText(const std::string& key, const std::string& fallback) { return Get(key, fallback); }
bool Store::Has(const std::string& key) { return State().values.contains(key); }
Event<const std::string&, const Store::Value&>& Store::Stored() { return Service<StoreEvents>().stored; }
Event<const std::string&>& Store::SaveFailed() { return Service<StoreEvents>().saveFailed; }

// JSON has no way to write a number beyond a float's range, nor text that is not UTF-8, and neither is read back as
// it was. A value that the game could not trust is not written over a good one.
std::string Store::Unfit(const std::string& key, const Value& value) {
  if (!IsUtf8(key)) return "a key that is not UTF-8";
  if (const float* number = std::get_if<float>(&value); number != nullptr && !std::isfinite(*number)) {
    return "not a finite float";
  }
  if (const std::string* text = std::get_if<std::string>(&value); text != nullptr && !IsUtf8(*text)) {
    return "not UTF-8";
  }
  const StoredInt* rule = StoredInt::Find(key);
  return rule == nullptr || rule->Allows(value) ? "" : "not " + rule->Expected();
}

void Store::Set(const std::string& key, const Value& value) {
  if (const std::string unfit = Unfit(key, value); !unfit.empty()) {
    return Log::Error("Not storing {} under {}: {}", Shown(value), Shown(nlohmann::json(key)), unfit);
  }
  const auto [place, added] = State().values.try_emplace(key, value);
  if (added || std::exchange(place->second, value) != value) {
    State().Changed();
    if (StoredInt::Find(key) != nullptr) State().WriteThrough();  // Before anyone hears of it.
  }
  Stored().Raise(key, value);
}

void Store::Delete(const std::string& key) {
  if (State().values.erase(key) > 0) State().Changed();
}

void Store::DeleteAll() {
  State().values.clear();
  State().Changed();
}

void Store::Save() {
  StoreState& state = State();
  state.FinishWriting();
  if (!state.saveAt) return;
  state.StartWriting();
  state.FinishWriting();
}

void Store::SaveSoon() {
  if (std::optional<double>& due = State().saveAt) due = std::min(*due, Time::UnscaledNow());
}

void Store::SaveWhenDue() {
  StoreState& state = State();
  const double now = Time::UnscaledNow();
  if (state.writing.valid() && now >= state.heardAt) state.FinishWriting();
  if (!state.writing.valid() && state.saveAt && now >= *state.saveAt) state.StartWriting();
}
