#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/playtest/Canvas.h"

namespace playtest {

/// Twelve frames spread over a run, on one picture. When the run's length is not known beforehand it keeps more frames
/// than that, and thins them out as the run goes on.
class Sheet {
 public:
  explicit Sheet(std::optional<std::int64_t> lastFrame);

  bool Wants(std::int64_t frame) const { return frame > 0 && frame % interval_ == 0; }
  void Add(const Canvas& frame, const std::string& caption);
  void Save(const std::string& path) const;

  bool empty() const { return cells_.empty(); }

 private:
  std::int64_t interval_;
  std::vector<Canvas> cells_;
};

}  // namespace playtest
