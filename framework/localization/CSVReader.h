#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Reads comma-separated values whose first line names the columns. A quoted cell may hold commas but no line breaks.
class CSVReader {
 public:
  using Cell = std::variant<std::string, int, float>;
  using Row = std::map<std::string, Cell>;

  /// Leaves out the rows whose first cell is empty.
  static std::vector<Row> Read(std::string_view data);
};
