/*
 * Feeds frame times to the pacer and counts the game steps it answers, at steady rates, with
 * jitter and after a stall.
 */
#include <gtest/gtest.h>

#include "platform/desktop/FramePacer.h"

TEST(FramePacer, AnyScreenGetsSixtyStepsASecond) {
  for (const int rate : {24, 50, 60, 75, 144}) {
    FramePacer pacer;
    int steps = 0;
    // Ten seconds at any rate should give 600 steps: at 24 Hz that is 2.5 a frame.
    for (int frame = 0; frame < 10 * rate; ++frame) steps += pacer.Advance(1.0 / rate);
    EXPECT_NEAR(steps, 600, 1) << rate;
  }
}

TEST(FramePacer, JitterAtSixtyHertzStillGivesOneStepAFrame) {
  FramePacer pacer;
  for (int frame = 0; frame < 100; ++frame)
    ASSERT_EQ(pacer.Advance(Time::kStep + (frame % 2 == 0 ? -0.002 : 0.002)), 1);
}

TEST(FramePacer, TimeLostInAStallIsNotMadeUp) {
  FramePacer pacer;
  EXPECT_EQ(pacer.Advance(30), FramePacer::kMostStepsPerFrame);
  EXPECT_EQ(pacer.Advance(Time::kStep), 1);
}
