/*
 * Checks, without opening a window, where a wanted size ends up on a given desk once the room for
 * its frame is taken off. Each case names a desktop and the area expected, which leaves out the
 * frame.
 */
#include <gtest/gtest.h>

#include "platform/common/GlWindow.h"

namespace {

using Area = GlWindow::Area;
using Frame = GlWindow::Frame;

TEST(WindowFit, TheWindowAndItsFrameKeepToTheFreeDeskInTheMiddleAndTheWindowKeepsItsShape) {
  constexpr Frame kTitleBar{.top = 22}, kFramed{.top = 30, .left = 2, .bottom = 4, .right = 2};
  const struct {
    const char* desktop;
    Pixels wanted;
    Area desk;
    Frame frame;
    Area expected;
  } cases[] = {
      {"room to spare", {640, 360}, {{0, 27}, {1920, 1053}}, kFramed, {{640, 386}, {640, 360}}},
      {"exactly the screen, no frame", {1280, 720}, {{0, 0}, {1280, 720}}, {}, {{0, 0}, {1280, 720}}},
      {"the screen's size under a title bar", {1280, 720}, {{0, 0}, {1280, 720}}, kTitleBar, {{19, 22}, {1241, 698}}},
      {"4:3 with a panel below", {1280, 720}, {{0, 0}, {1024, 740}}, kFramed, {{2, 96}, {1020, 574}}},
      {"a second display, to the right", {1280, 720}, {{1920, 0}, {1280, 1024}}, kFramed, {{1922, 166}, {1276, 718}}},
      {"a screen on its side", {1280, 720}, {{0, 0}, {720, 1280}}, {}, {{0, 437}, {720, 405}}},
      {"a frame that fills the desk", {1280, 720}, {{0, 0}, {100, 22}}, kTitleBar, {{49, 22}, {2, 1}}},
  };
  for (const auto& [desktop, wanted, desk, frame, expected] : cases) {
    // Under the title bar 720 - 22 = 698 pixels of height remain, and 698 * 16 / 9 gives a width
    // of 1241. The 39 pixels left over put the window at 19, with the odd one on the right.
    const Area fitted = GlWindow::Fit(wanted, desk, frame);
    EXPECT_EQ(fitted, expected) << desktop << ": (" << fitted.min.x << ", " << fitted.min.y << ") " << fitted.size.x
                                << "×" << fitted.size.y;
  }
}

}  // namespace
