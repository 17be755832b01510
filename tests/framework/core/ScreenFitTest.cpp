/*
 * Checks where aligned objects and UI rectangles land for a given screen, and when a turn of the
 * device is reported. The layout tests set the screen or the device profile first, then stage a
 * scene from text and compare positions with values worked out by hand.
 */
#include "engine/device/Device.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/UiRect.h"
#include "framework/core/Alignment.h"
#include "framework/core/OrientationMonitor.h"
#include "framework/core/RectTransformUtils.h"
#include "tests/support/EngineTest.h"

namespace {

using ScreenFitTest = EngineTest;

TEST_F(ScreenFitTest, TheCameraZoomsByTheRowOfItsScreenBeforeAnythingIsAligned) {
  // Top sits on the upper edge of the view, so its y is half the view's height and reveals the
  // camera's zoom. It precedes the camera in the scene text, so the number is right only if the
  // zoom is settled before the alignment runs.
  const std::pair<Pixels, float> cases[] = {{{1280, 720}, 5},      {{1024, 768}, 5.714F}, {{1280, 800}, 5.556F},
                                            {{1440, 720}, 4.706F}, {{1366, 768}, 5},      {{1000, 800}, 5}};
  for (const auto& [screen, size] : cases) {
    Screen::Resize(screen);
    Stage("objects: {Top: {Alignment: {vAlign: top}}, Camera: {SmartAspectRatio: {}}}");
    EXPECT_NEAR(Find("Top")->position().y, size, 0.001) << screen.x << "x" << screen.y;
  }
}

TEST_F(ScreenFitTest, ThingsArePinnedToTheViewOrToTheSafeArea) {
  Screen::Resize({1000, 500});
  Device::EditProfile().safeArea = {{0.25F, 0.125F}, {1, 1}};
  Stage(R"(
objects:
  Camera: {at: [1, 1]}
  Corner: {at: [0, 0, 3], Alignment: {hAlign: right, vAlign: bottom, xOffset: -1, yOffset: 2}}
  Share: {Alignment: {relative: true, xOffset: -0.5, yOffset: 1}}
  Safe: {at: [0, 7], SafeAreaAlignment: {hAlign: left, xOffset: 1}}
  Hud: {UiCanvas: {}, objects: {Fit: {UiRect: {}, SafeAreaContainer: {ignoreX: true}}}}
)");
  // The view is 20 by 10 around (1, 1), so its right edge is 11 and its lower edge -4; offsets of
  // -1 and 2 give (10, -2). Relative offsets count in half views: 1 - 0.5 * 10 = -4. The safe area
  // begins a quarter of 20 in, at -4, plus 1.
  EXPECT_EQ(Find("Corner")->position(), Vec3(10, -2, 3));
  EXPECT_EQ(Find("Share")->position(), Vec3(-4, 6, 0));
  EXPECT_LT(glm::distance(Find("Safe")->position(), Vec3(-3, 7, 0)), 1e-4);
  EXPECT_EQ(Find<UiRect>("Fit")->anchor, (Anchor{{0, 0.125F}, {1, 1}}));

  // Called for its side effect: it rewrites the offsets as shares of half the view, (10 - 1) / 10
  // = 0.9 and (-2 - 1) / 5 = -0.6.
  Find<Alignment>("Corner")->GetRelativePosition();
  EXPECT_FLOAT_EQ(Find<Alignment>("Corner")->xOffset, 0.9F);
  EXPECT_FLOAT_EQ(Find<Alignment>("Corner")->yOffset, -0.6F);
}

TEST_F(ScreenFitTest, CentringAPivotLeavesTheRectangleInPlace) {
  Stage("objects: {Hud: {UiCanvas: {}, objects: {Box: {scale: 2, UiRect: {anchor: top-edge, pivot: 0, size: 40}}}}}");
  // Measured through the world transform, because moving the pivot must be made up for by moving
  // the object, and the scale of 2 has to count in that move.
  const auto middle = [] { return Find("Box")->toWorld().Point(Find<UiRect>("Box")->area().centre()); };
  const Vec2 before = middle();
  RectTransformUtils::CenterPivot(*Find<UiRect>("Box"));
  EXPECT_LT(glm::distance(middle(), before), 0.01);
}

TEST_F(ScreenFitTest, ATurnIsToldOfOnlyWhereTheScreenMayTurn) {
  std::string told;
  Device::EditProfile().autoRotation = {Orientation::LandscapeLeft, Orientation::LandscapeRight};
  // Whether a handler is kept depends on the turns allowed when it is added. This one comes while
  // both allowed orientations are landscape, so it stays silent even after portrait joins the
  // list.
  OrientationMonitor::AddOnOrientationChanged([&] { told += "early"; });
  Device::EditProfile().autoRotation.push_back(Orientation::Portrait);
  OrientationMonitor::AddOnOrientationChanged([&] { told += "late"; });
  for (const Orientation turned : {Orientation::LandscapeRight, Orientation::Portrait}) {
    Device::EditProfile().orientation = turned;
    Step(2);
  }
  EXPECT_EQ(told, "late");
  EXPECT_FALSE(OrientationMonitor::IsLandscape());
  EXPECT_EQ(Logged("Changed"), 1);
}

}  // namespace
