#pragma once

#include <string>

#include "platform/common/ScratchFolder.h"

/// A scratch folder for a test to fill.
class TempFolder : public ScratchFolder {
 public:
  /// Writes a file beneath it, with the folders on the way, and answers its whole path.
  std::string Write(const std::string& name, const std::string& text) const;
};
