#pragma once

#include "tools/playtest/Options.h"
#include "tools/playtest/Sheet.h"

namespace playtest {

/// Takes the shots and the sheet that were asked for.
class Photographer {
 public:
  explicit Photographer(const Options& options);

  bool WantsThisFrame() const;
  void Take(const Bitmap& frame);
  void Finish();

  const std::vector<Shot>& shotsLeft() const { return shots_; }

 private:
  std::vector<Shot> shots_;
  std::string sheetFile_;
  Sheet sheet_;
};

}  // namespace playtest
