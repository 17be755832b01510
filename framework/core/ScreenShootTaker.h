#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

/// The size of a picture for a store, in its landscape form, and how many times finer it is captured.
struct ScreenResolution {
  std::string ToString(bool isHorizontal) const;
  /// Resizes the screen; false if the aspects are locked and this one is too different.
  bool SetScreen(float screenAspect, bool isHorizontal, bool lock_aspects) const;
  Pixels Size(bool isHorizontal) const { return isHorizontal ? Pixels(width, height) : Pixels(height, width); }

  int width, height, scale;
};

/// Saves pictures of the game in the data folder at the press of a key, for as long as it is kept.
class ScreenShootTaker : public Tracked {
 public:
  /// The first key captures every resolution, the second the screen as it is. Without the second, neither is watched.
  static std::shared_ptr<ScreenShootTaker> Create(std::string resizedCapture, std::string notResizedCapture,
                                                  bool lockingAspects);

  void AddКesolution(ScreenResolution resolution) { resolutions.push_back(resolution); }
  void TakeScreenShot(const std::string& key);
  void TakeDefaultScreenShot(const std::string& key);

  std::vector<ScreenResolution> resolutions{{1280, 720, 1}, {1104, 621, 2}, {1366, 1024, 2}, {1344, 621, 2}};
  /// Called with true before the resized captures and with false after them, to hide what should not be on them.
  Callback<bool> OnScreenShutter;

 private:
  static Routine CaptureAll(Handle<ScreenShootTaker> self);

  bool lockingAspects_ = false;
  std::string resizedCaptureHotkey_, defaultCaptureHotkey_;
  bool canGetShot_ = true;
};
