#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
  PointerPhase phase;
  Vec2 position;   ///< In pixels from the top left corner, as windows report it.
  int finger = 0;  ///< The mouse is finger 0.
};

/// Keys go by name: "Escape" (the back key), "Q", "1", "Backspace", "Return"; the second mouse button is "MouseRight".
struct KeyEvent {
  std::string name;
  bool down;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int finger;
  TouchPhase phase;
  Vec2 position;  ///< A screen point: in pixels from the bottom left corner.
  Vec2 movement;  ///< Since the last frame.
};

/// The fingers and keys as they stand in this frame. Each press and each release gets a frame of its own, so none is
/// lost however quickly they come.
class Input {
 public:
  /// For the platform. The events count from the next step on.
  static void Feed(const PointerEvent& event);
  static void Feed(const KeyEvent& event);

  /// In the order in which they came down, those lifted in this frame included.
  static std::span<const Touch> Touches();

  // The pointer is the finger that acts. One that comes down or starts to move becomes the pointer, as a new press,
  // unless the pointer is moving itself: so a resting finger neither blocks a touch nor breaks off a drag.
  static bool PointerWentDown();
  static bool PointerHeld();
  static bool PointerWentUp();
  /// A screen point, kept after the release.
  static Vec2 PointerPosition();
  /// The same, as the main camera sees it.
  static Vec2 PointerInWorld();
  /// Nothing while it is neither held nor just lifted.
  static std::optional<int> PointerFinger();
  /// How far a small child's finger slips in a tap, in pixels. A tap may take any time.
  static float Wobble();

  static bool KeyWentDown(std::string_view name);
  /// Those that went down or up in this frame.
  static std::span<const KeyEvent> KeyChanges();

 private:
  friend class Engine;

  static void BeginFrame();
};
