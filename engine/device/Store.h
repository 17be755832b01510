#pragma once

#include <string>
#include <variant>

#include "engine/core/Event.h"

/// The settings and progress that outlast a run, in `settings.json` of the data folder. A value read as another type
/// than it was stored with gives the fallback. Changes are saved within a second; trouble with the disk is logged, and
/// the game plays on.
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

 private:
  friend class Engine;

  static void SaveWhenDue();
};
