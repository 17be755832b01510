/*
 * Turns text into rows keyed by the names in its first line. TakeCells() shortens the text by a
 * line at each call, which drives the loop in Read(), and ToCell() gives each cell its type.
 */
#include "framework/localization/CSVReader.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

/// Takes the first line off `data` and splits it at the commas that an even number of quotes follows.
std::vector<std::string> TakeCells(std::string_view& data) {
  const std::string_view line = data.substr(0, data.find_first_of("\r\n"));
  // The minimum covers a last line that has no break after it.
  data.remove_prefix(std::min(line.size() + 1, data.size()));

  std::vector<std::string> cells(1);
  // In a,"b,c" the first comma has two quotes ahead and splits; the second has one and stays in
  // its cell.
  auto quotesAhead = std::ranges::count(line, '"');
  for (const char letter : line) {
    if (letter == '"') --quotesAhead;
    if (letter == ',' && quotesAhead % 2 == 0) {
      cells.emplace_back();
    } else {
      cells.back() += letter;
    }
  }
  return cells;
}

template <class Number>
std::optional<Number> Parse(const std::string& text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, so "12px" is no number.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

CSVReader::Cell ToCell(std::string text) {
  text.erase(text.find_last_not_of('"') + 1);
  text.erase(0, text.find_first_not_of('"'));
  std::erase(text, '\\');
  // Whole numbers go first: "7" becomes an int, "7.5" a float. Quotes are already gone, so a
  // quoted 7 is a number too.
  if (const auto whole = Parse<int>(text)) return *whole;
  if (const auto decimal = Parse<float>(text)) return *decimal;
  return text;
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(std::string_view data) {
  const std::vector<std::string> header = TakeCells(data);
  std::vector<Row> rows;
  while (!data.empty()) {
    const std::vector<std::string> cells = TakeCells(data);
    if (cells.front().empty()) continue;  // Also the half of a line break that is two characters long.
    Row& row = rows.emplace_back();
    // A short row lacks its last columns, and cells beyond the header are dropped.
    for (std::size_t column = 0; column < std::min(header.size(), cells.size()); ++column) {
      row[header[column]] = ToCell(cells[column]);
    }
  }
  return rows;
}
