#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Event.h"
#include "engine/core/Startup.h"

/// The settings and progress that outlast a run, in `settings.json` of the data folder, with a copy of the last file
/// that was saved whole in `settings.json.good`. A value read as another type than it was stored with gives the
/// fallback. Changes are saved within a second; trouble with the disk is logged and raised, and the game plays on.
class Store {
 public:
  using Value = std::variant<int, float, std::string>;

  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static std::string GetText(const std::string& key, const std::string& fallback = "");
  static void Set(const std::string& key, const Value& value);
  static bool Has(const std::string& key);
  static void Delete(const std::string& key);
  static void DeleteAll();

  /// Writes the file now, if anything has changed, and waits until it is on the disk.
  static void Save();
  /// Writes the file at the end of the frame, if anything has changed, without waiting for the disk.
  static void SaveSoon();

  static Event<const std::string&, const Value&>& Stored();
  /// Raised once when saving begins to fail, with the reason; saving goes on trying.
  static Event<const std::string&>& SaveFailed();

 private:
  friend class Engine;

  static void SaveWhenDue();
};

/// An int that the game relies on. A file that holds it as another type or outside its range is damaged there, and
/// the last good copy's value is used instead.
struct StoredInt {
  StoredInt(std::string_view key, int least, int most) noexcept;

  /// Nothing if no such rule is known.
  static const StoredInt* Find(std::string_view key);

  std::string_view key;
  int least, most;
  const StoredInt* next;
};

/// In a source file: `STORED_INT("Level", 0, 999);`
#define STORED_INT(key, least, most) static const StoredInt ENGINE_JOIN(kStoredInt, __LINE__)((key), (least), (most))
