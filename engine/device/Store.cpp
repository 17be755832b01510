#include "engine/device/Store.h"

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

std::optional<Values> Parse(const std::string& text) {
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  Values values;
  for (const auto& [key, value] : json.items()) {
    if (value.is_number_integer()) {
      values[key] = value.get<int>();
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

std::string Print(const Values& values) {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& entry : values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

struct StoreState {
  StoreState() {
    try {
      Load();
    } catch (const std::exception& failure) {
      Log::Error("Cannot read the settings: {}", failure.what());
    }
  }

  void Load() {
    std::optional<std::string> text;
    std::string trouble = "is damaged";
    try {
      text = files.Read(path);
      if (!text) return;
    } catch (const std::exception& failure) {
      trouble = fmt::format("cannot be read ({})", failure.what());  // Saving over it would lose it.
    }
    if (auto parsed = Parse(text.value_or(""))) {
      values = std::move(*parsed);
      return;
    }
    const std::optional<Values> lastGood = Parse(files.Read(lastGoodPath).value_or(""));
    values = lastGood.value_or(Values());
    saveAt = 0;
    Log::Warning("{} {} and was set aside as {}.damaged; {}", path, trouble, path,
                 lastGood ? "the last good copy is used" : "there is no good copy, so the settings start afresh");
    files.Rename(path, path + ".damaged");
    if (lastGood) files.Write(path, Print(values));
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
      if (!std::exchange(failing, true)) Log::Error("Cannot save the settings: {}", failure.what());
    }
  }
  void Write(const std::string& text) const {
    files.Write(path, text);
    files.Write(lastGoodPath, text);
  }

  FileSystem& files = Engine::Current().platform().files;
  std::string path = Engine::Current().options().dataFolder + "/settings.json";
  std::string lastGoodPath = path + ".good";
  Values values;
  std::optional<double> saveAt;  ///< Set while there are unsaved changes.
  bool failing = false;
  std::future<void> writing;  ///< Its destructor waits for it.
  double heardAt = 0;         ///< When the outcome of the writing is taken, by the game's clock.
};

struct StoreEvents {
  Event<const std::string&, const Store::Value&> stored;
};

StoreState& State() { return Service<StoreState>(); }

template <class T>
T Get(const std::string& key, const T& fallback) {
  const auto found = State().values.find(key);
  const T* value = found != State().values.end() ? std::get_if<T>(&found->second) : nullptr;
  return value != nullptr ? *value : fallback;
}

}  // namespace

int Store::GetInt(const std::string& key, int fallback) { return Get(key, fallback); }
float Store::GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }
std::string Store::GetText(const std::string& key, const std::string& fallback) { return Get(key, fallback); }
bool Store::Has(const std::string& key) { return State().values.contains(key); }
Event<const std::string&, const Store::Value&>& Store::Stored() { return Service<StoreEvents>().stored; }

void Store::Set(const std::string& key, const Value& value) {
  // JSON has no way to write such a number, and one of them would make the whole file unreadable.
  if (const float* number = std::get_if<float>(&value); number != nullptr && !std::isfinite(*number)) {
    return Log::Error("Not storing {} under {}", *number, key);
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
