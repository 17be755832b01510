#include "engine/device/Store.h"

#include <climits>
#include <cmath>
#include <future>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/FileSystem.h"

namespace {

using Values = std::map<std::string, Store::Value>;

constexpr double kSaveDelay = 0.5;
constexpr double kRetryDelay = 10;

constinit const StoredInt* lastRule = nullptr;

/// A whole number too big for an int is kept as a float, so that it is never taken for another number.
Store::Value Number(const nlohmann::json& value) {
  const double number = value.get<double>();
  if (number < INT_MIN || number > INT_MAX) return static_cast<float>(number);
  return static_cast<int>(value.get<std::int64_t>());
}

std::optional<Values> Parse(const std::string& text) {
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  Values values;
  for (const auto& [key, value] : json.items()) {
    if (value.is_number_integer()) {
      values[key] = Number(value);
    } else if (value.is_number_float()) {
      values[key] = value.get<float>();
    } else if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else {
      return std::nullopt;
    }
  }
  return values;
}

nlohmann::json ToJson(const Store::Value& value) {
  return std::visit([](const auto& held) { return nlohmann::json(held); }, value);
}

std::string Print(const Values& values) {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : values) json[key] = ToJson(value);
  return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool Fits(const StoredInt& rule, const Store::Value& value) {
  const int* number = std::get_if<int>(&value);
  return number != nullptr && *number >= rule.least && *number <= rule.most;
}

/// The known keys whose values the game cannot trust.
std::vector<std::string> Damaged(const Values& values) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : values) {
    if (const StoredInt* rule = StoredInt::Find(key); rule != nullptr && !Fits(*rule, value)) keys.push_back(key);
  }
  return keys;
}

Values WithoutDamage(Values values) {
  for (const std::string& key : Damaged(values)) values.erase(key);
  return values;
}

/// One of the two files, as it was found.
struct Found {
  bool present = false;
  std::optional<std::string> text;
  std::string trouble;  ///< Why it cannot be used whole.
  std::optional<Values> values;
};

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
  found.values = Parse(*found.text);
  if (!found.values) found.trouble = "is damaged";
  for (const std::string& key : found.values ? Damaged(*found.values) : std::vector<std::string>()) {
    found.trouble +=
        fmt::format("{}{} = {}", found.trouble.empty() ? "holds " : ", ", key, ToJson(found.values->at(key)).dump());
  }
  return found;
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
    if (main.present && main.trouble.empty()) {
      values = std::move(*main.values);
      trusted = true;
      return;
    }
    const Found good = Look(files, lastGoodPath);
    trusted = main.values || good.values || !good.present;
    if (!main.present && !good.present) return;  // The first run.
    const Values fallback = good.values ? WithoutDamage(*good.values) : Values();
    values = main.values ? Repaired(*main.values, fallback) : fallback;
    saveAt = 0;
    const std::string source = good.values    ? "the last good copy is used"
                               : good.present ? "the good copy is damaged too, so the settings start afresh"
                                              : "there is no good copy, so the settings start afresh";
    if (!main.present) return Log::Warning("{} is missing; {}", path, source);
    Log::Warning("{} {}; {}; {}", path, main.trouble, SetAside(main), source);
  }

  /// The file's own values, with those that cannot be trusted taken from the good copy.
  static Values Repaired(Values own, const Values& fallback) {
    for (const std::string& key : Damaged(own)) {
      const auto replacement = fallback.find(key);
      if (replacement != fallback.end()) {
        own[key] = replacement->second;
      } else {
        own.erase(key);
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

StoredInt::StoredInt(std::string_view key, int least, int most) noexcept
    : key(key), least(least), most(most), next(lastRule) {
  lastRule = this;
}

const StoredInt* StoredInt::Find(std::string_view key) {
  for (const StoredInt* rule = lastRule; rule != nullptr; rule = rule->next) {
    if (rule->key == key) return rule;
  }
  return nullptr;
}

int Store::GetInt(const std::string& key, int fallback) { return Get(key, fallback); }
float Store::GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }
std::string Store::GetText(const std::string& key, const std::string& fallback) { return Get(key, fallback); }
bool Store::Has(const std::string& key) { return State().values.contains(key); }
Event<const std::string&, const Store::Value&>& Store::Stored() { return Service<StoreEvents>().stored; }
Event<const std::string&>& Store::SaveFailed() { return Service<StoreEvents>().saveFailed; }

void Store::Set(const std::string& key, const Value& value) {
  // JSON has no way to write such a number, and one of them would make the whole file unreadable.
  if (const float* number = std::get_if<float>(&value); number != nullptr && !std::isfinite(*number)) {
    return Log::Error("Not storing {} under {}", *number, key);
  }
  // Nor is a value that the game could not trust written over a good one.
  if (const StoredInt* rule = StoredInt::Find(key); rule != nullptr && !Fits(*rule, value)) {
    return Log::Error("Not storing {} under {}, which holds a whole number from {} to {}", ToJson(value).dump(), key,
                      rule->least, rule->most);
  }
  const auto [place, added] = State().values.try_emplace(key, value);
  if (added || std::exchange(place->second, value) != value) State().Changed();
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
