#pragma once

#include <stdexcept>
#include <string_view>

/// A caught exception as it is logged: who caught it, its type and its message.
class CatchedException : public std::runtime_error {
 public:
  CatchedException(std::string_view prefix, const std::exception& e);
};
