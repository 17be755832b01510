#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/playtest/Options.h"

/// A run of the playtest in this process, and all that it told.
struct Session {
  /// The arguments are those of the program, but for `--trace`.
  explicit Session(std::vector<std::string> arguments);

  std::vector<nlohmann::json> Events(const std::string& event) const;
  /// One member of each such event: `Values("scene", "name")`.
  std::vector<nlohmann::json> Values(const std::string& event, const std::string& member) const;
  /// The first event with that value in that member; throws if there is none.
  nlohmann::json First(const std::string& member, const std::string& value) const;
  /// The trace as text, without the `end` line, which differs from run to run.
  std::string Story() const;

  playtest::Outcome outcome;
  std::string errors;
  std::vector<nlohmann::json> trace;
};
