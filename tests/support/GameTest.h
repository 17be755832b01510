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

  /// How far around the middle of a thing to touch, as a share of the screen's height, a child's tap may land.
  static constexpr float kTapReach = 0.12F;
  /// What a child's finger needs of a thing to touch, as the main camera shows it now: a picture as large as a
  /// square a tenth of the screen's height each way, a hit area that reaches beyond it on every side, and a tap
  /// anywhere within `reach` of the picture's middle, in every direction, that picks the thing and nothing else. A
  /// smaller `reach` is only for things that lie closer together than that, such as the dots on one figure.
  static void ExpectEasyToTouch(Handle<Object> thing, float reach = kTapReach);
  /// The least that a thing in a crowd needs, where the layout leaves no room for that: the picture as large, and a
  /// hit area at least 12% of the height each way that reaches beyond it on every side, whatever lies over it.
  static void ExpectLargeHitArea(Handle<Object> thing);
  /// The reach that things to touch lying side by side leave each other: a tap on a neighbour's picture, or nearer to
  /// its middle, is the neighbour's, so each may take those up to the nearest picture of another or halfway to its
  /// middle, and no farther than the full reach. It fails where they lie so close that it comes under `least`.
  static float RoomBetween(const std::vector<Handle<Object>>& things, float least = kTapReach / 2);
  /// The same for the points of a course that are joined one after the other, where a press that lands within `snap`
  /// of the next point joins it at once: a point's hit area may reach no farther than that. It fails where the points
  /// lie so close that it comes under half of the full reach.
  static float RoomAlong(const std::vector<Handle<Object>>& course, float snap);
  /// Each point of a course as it calls, when it alone takes touches, grown to `largest` for the edges.
  static void ExpectEveryPointEasyToTouchAndInReach(const std::vector<Handle<Object>>& course, float snap,
                                                    float largest);
  /// And that all of its hit area is on the screen, above the strip along the bottom where wrists rest.
  static void ExpectWithinReach(Handle<Object> thing);
  /// That all of its picture is on the screen, clear of the frame.
  static void ExpectWholeInView(Handle<Object> thing);
  /// That its picture lies either wholly on the screen, clear of the frame, or wholly off it, so that nobody is cut.
  static void ExpectWhollyInOrOutOfView(Handle<Object> thing);
  /// The box around all that is drawn of the thing and beneath it.
  static Rect Drawn(Handle<Object> thing);
  /// That none of its picture lies under the pause button, in the top right corner.
  static void ExpectClearOfThePauseButton(Handle<Object> thing);
  /// That the pictures of the two do not overlap, so that neither hides the other.
  static void ExpectApart(Handle<Object> one, Handle<Object> other);

  /// The clips that began to play and the scenes that became active in this run, in order.
  std::vector<std::string> heard, visited;
};
