#pragma once

#include <array>

#include "tests/support/EngineTest.h"

/// The whole game, as far as the test program links it, started as a player starts it.
class GameTest : public EngineTest {
 public:
  /// How much of the thing's picture the main camera shows now, and whether any of it lies under the pause button,
  /// by the same rules as `ExpectWholeInView` and `ExpectClearOfThePauseButton`, for checking frame after frame.
  enum class Shown { Whole, Cut, None };
  static Shown HowShown(Handle<Object> thing);
  static bool UnderThePauseButton(Handle<Object> thing);
  /// The same for a picture's bounds in the world, or for none.
  static Shown HowShown(const std::optional<Rect>& picture);
  static bool UnderThePauseButton(const std::optional<Rect>& picture);

 protected:
  /// The narrowest, the usual and the widest window that the game is played in.
  static constexpr std::array kEveryShape{Pixels(960, 720), Pixels(1280, 720), Pixels(1680, 720)};

  /// A new run, which keeps what has been stored, up to the first frame of `scene`; the screen is still dark then.
  /// `prepare` is called before the start-up. Throws if the scene does not open.
  void StartAt(const std::string& scene, const std::function<void()>& prepare = {});
  /// The same for a scene written in the test, which is named "Stage", until the screen has cleared.
  void StartWith(const std::string& yaml = "objects: {}", const std::function<void()>& prepare = {});

  /// False if that scene has not become active in time.
  bool PlayUntilScene(const std::string& scene, double seconds = 120);
  /// Until no fade lies over the scene and stops the pointer.
  void WaitForClearScreen();
  /// How often a clip has begun to play in this run.
  int Heard(const std::string& clip) const;

  /// The screen point in the middle of the thing's hit area, as the main camera shows it now.
  static Vec2 MiddleOf(Handle<Object> thing);
  static Vec2 MiddleOf(std::string_view path) { return MiddleOf(Find(path)); }
  /// The screen point of the object's own place.
  static Vec2 PlaceOf(std::string_view path);

  /// What a child's finger needs of a thing to touch, as the main camera shows it now: a hit area at least 12% of the
  /// screen's height each way, which reaches beyond the picture on every side.
  static void ExpectEasyToTouch(Handle<Object> thing);
  /// And that all of its hit area is on the screen, above the strip along the bottom where wrists rest.
  static void ExpectWithinReach(Handle<Object> thing);
  /// That all of its picture is on the screen, clear of the frame.
  static void ExpectWholeInView(Handle<Object> thing);
  /// That none of its picture lies under the pause button, in the top right corner.
  static void ExpectClearOfThePauseButton(Handle<Object> thing);
  /// That the pictures of the two do not overlap, so that neither hides the other.
  static void ExpectApart(Handle<Object> one, Handle<Object> other);

  /// The clips that began to play and the scenes that became active in this run, in order.
  std::vector<std::string> heard, visited;
};
