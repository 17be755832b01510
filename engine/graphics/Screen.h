#pragma once

#include "engine/graphics/Bitmap.h"

/// The window or display that the game fills.
class Screen {
 public:
  static Pixels Size();
  /// Width over height.
  static float Aspect();
  /// For the platform, when the window has changed.
  static void Resize(Pixels size);

  /// Draws the world as it stands now, off the screen, at a multiple of the screen's size.
  static Bitmap Capture(int supersampling = 1);
};
