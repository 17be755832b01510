#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Event.h"
#include "engine/core/Names.h"
#include "engine/core/Startup.h"

/// The settings and progress that outlast a run, in `settings.json` of the data folder, with a copy of the last file
/// that was saved whole in `settings.json.good`. A value read as another type than it was stored with gives the
/// fallback. Changes are saved within a second; trouble with the disk is logged and raised, and the game plays on.
/// A value that the file cannot hold, found in it, is dropped alone, and the good copy is asked for that one.
class Store {
 public:
  using Value = std::variant<int, float, std::string>;

  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static std::string GetText(const std::string& key, const std::string& fallback = "");
  /// Refuses, with an error in the log, what `Unfit` finds fault with.
  static void Set(const std::string& key, const Value& value);
  static bool Has(const std::string& key);
  static void Delete(const std::string& key);
  static void DeleteAll();

  /// What keeps the value from being stored under the key, such as "not a whole number from 0 to 999"; empty if
  /// nothing does.
  static std::string Unfit(const std::string& key, const Value& value);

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

/// An int that the game relies on, such as its progress. A file that holds it as another type or outside its range is
/// damaged there, and the last good copy's value is used instead. A change of it is on the disk before it is raised
/// as stored, so that no end of the run can lose it.
struct StoredInt {
  /// With `named`, only the numbers that it names are allowed within the range.
  StoredInt(std::string_view key, int least, int most, bool (*named)(int) = nullptr) noexcept;

  /// Nothing if no such rule is known.
  static const StoredInt* Find(std::string_view key);

  bool Allows(const Store::Value& value) const;
  /// Such as "a whole number from 0 to 999".
  std::string Expected() const;

  std::string_view key;
  int least, most;
  bool (*named)(int);
  const StoredInt* next;
};

/// In a source file: `STORED_INT("Level", 0, 999);`
#define STORED_INT(key, least, most) static const StoredInt ENGINE_JOIN(kStoredInt, __LINE__)((key), (least), (most))
/// The numbers of an enumeration's named values: `STORED_ENUM("CurrentLanguage", Language);`
#define STORED_ENUM(key, E)                                                                                  \
  static const StoredInt ENGINE_JOIN(kStoredInt, __LINE__)((key), static_cast<int>(EnumValues<E>().front()), \
                                                           static_cast<int>(EnumValues<E>().back()), &IsNamed<E>)
