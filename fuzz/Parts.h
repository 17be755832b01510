#pragma once

#include <optional>
#include <string>
#include <vector>

/// The input cut at its zero bytes into the `count` texts that a reader finds; those past the last cut are absent.
inline std::vector<std::optional<std::string>> Parts(const std::string& input, std::size_t count) {
  std::vector<std::optional<std::string>> parts(count);
  std::size_t start = 0;
  for (std::size_t index = 0; index < count && start <= input.size(); ++index) {
    const std::size_t end = std::min(input.find('\0', start), input.size());
    parts[index] = input.substr(start, end - start);
    start = end + 1;
  }
  return parts;
}
