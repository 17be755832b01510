/*
 * Builds the message of a wrapped exception from a prefix, the short name of its type and its own
 * text.
 */
#include "framework/core/CatchedException.h"

#include <fmt/core.h>

#include "engine/core/Names.h"

namespace {

std::string ShortTypeName(const std::exception& e) {
  const std::string name = TypeName(typeid(e));
  // Without a colon `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is kept.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace

CatchedException::CatchedException(std::string_view prefix, const std::exception& e)
    : runtime_error(fmt::format("{} {} - {}", prefix, ShortTypeName(e), e.what())) {}
