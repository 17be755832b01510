/*
 * Text helpers for comparing, splitting and naming types.
 */
#include "engine/core/Names.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace {

// Changes ASCII letters only, whatever the locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

bool EqualIgnoringCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

// The pieces are views into the caller's text, which must outlive them. Empty pieces are kept: "a,
// b," split at "," gives "a", "b" and an empty one.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(Trim(text.substr(0, end)));
    text.remove_prefix(end + separator.size());
  }
  pieces.push_back(Trim(text));
  return pieces;
}

std::string TypeName(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence free; on failure it is null and the raw
  // name is used.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}
