/*
 * Reads the whole number in a name's brackets, or the name itself if it has none.
 */
#include "game/toolkit/scenekit/ExtensionsX.h"

#include <charconv>

#include "engine/core/Names.h"

int ExtensionsX::GetNumberFromName(std::string_view name) {
  const std::size_t opening = name.find('(');
  std::string rest(opening == std::string_view::npos ? name : name.substr(opening + 1));
  std::erase(rest, ')');
  rest.erase(rest.find_last_not_of(' ') + 1);
  rest.erase(0, rest.find_first_not_of(' '));
  // `from_chars` takes no plus sign. "+-5" keeps its own and so gives 0, not -5.
  if (rest.starts_with('+') && !rest.starts_with("+-")) rest.erase(0, 1);

  int number = 0;
  const char* end = rest.data() + rest.size();
  // The number must reach the end: "12a" gives 0. One too large for an int leaves `number` at 0.
  return std::from_chars(rest.data(), end, number).ptr == end ? number : 0;
}
