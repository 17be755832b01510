#pragma once

#include <cctype>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Names.h"

namespace playtest {

/// The record of a run: one JSON object a line, stamped with the engine's frame and time.
class Trace {
 public:
  struct Member {
    const char* name;
    std::variant<int, double, std::string> value;
  };

  /// With an empty path it keeps nothing.
  explicit Trace(const std::string& path);

  void Write(std::string_view event, std::initializer_list<Member> members);

 private:
  std::ofstream file_;
};

/// `PointerPhase::Down` is written "down".
template <class E>
std::string TraceName(E value) {
  std::string name = EnumName(value);
  name[0] = static_cast<char>(std::tolower(name[0]));
  return name;
}

}  // namespace playtest
