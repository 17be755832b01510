#pragma once

#include <string_view>

#include "engine/scene/Object.h"

class Painter;

/// Base of a component that shows Dear ImGui windows over everything else. Their coordinates are pixels from the top
/// left corner. A touch on a window reaches neither the UI nor the game, unless the window takes no inputs.
class DeveloperOverlay : public Component {
 public:
  DeveloperOverlay();

  /// Whether the pointer is on a window in this frame.
  static bool HasPointer();

 protected:
  /// Calls ImGui, once in each frame in which the component is live.
  virtual void OnOverlay() = 0;

  /// In pixels, for the current window.
  static void SetFontSize(float size);
  /// Writes lines with the tags of `Text` into the current window.
  static void TaggedText(std::string_view text);

 private:
  friend class Engine;
  friend class Renderer;

  static void RunAll();
  static void DrawAll(Painter& painter);
};
