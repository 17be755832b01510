#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Bitmap.h"

struct _cairo;  // NOLINT(bugprone-reserved-identifier)

namespace playtest {

/// A picture put together from frames and captions, to be saved as a PNG.
class Canvas {
 public:
  explicit Canvas(Pixels size);
  explicit Canvas(const Bitmap& frame);

  /// Scales `picture` to `size`.
  void Place(const Canvas& picture, Pixels topLeft, Pixels size);
  void Write(const std::string& text, Pixels baseline);
  void Save(const std::string& path) const;

  Pixels size() const { return size_; }

 private:
  Pixels size_;
  std::unique_ptr<_cairo, void (*)(_cairo*)> context_;
};

}  // namespace playtest
