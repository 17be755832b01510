/*
 * Feeds made-up step and draw times to Timings and checks that the cost of loading a scene and of
 * starting up stays out of the ordinary figures.
 */
#include <gmock/gmock.h>

#include "tools/playtest/Timings.h"

namespace playtest {
namespace {

TEST(TimingsTest, BuildingAndShowingASceneCountAsItsLoadingAndNotAsStepsOrDraws) {
  Timings timings;
  for (int step = 0; step < 100; ++step) {
    const bool began = step == 50;
    timings.AddStep(step == 49 ? 40 : 0.1, began);  // The scene is built in the step before it begins.
    timings.AddDraw(began ? 30 : 2);
  }
  // Step 49 builds the scene, step 50 is its first, and the draw after that shows it.
  EXPECT_DOUBLE_EQ(timings.slowestLoad(), 40 + 0.1 + 30);
  EXPECT_FLOAT_EQ(timings.StepP99(), 0.1F);
  EXPECT_FLOAT_EQ(timings.DrawP99(), 2);
}

TEST(TimingsTest, WithoutADrawEachFrameTheFirstDrawAfterASceneBeganCountsAsItsLoading) {
  Timings timings;
  for (int step = 0; step < 100; ++step) {
    timings.AddStep(step == 49 ? 40 : 0.1, step == 50);
    // Draws fall on steps 5, 15 and so on, so the first after step 50 is at 55.
    if (step % 10 == 5) timings.AddDraw(step == 55 ? 30 : 2);
  }
  EXPECT_DOUBLE_EQ(timings.slowestLoad(), 40 + 0.1 + 30);
  EXPECT_FLOAT_EQ(timings.DrawP99(), 2);
}

TEST(TimingsTest, TheStepsAndDrawsOfStartingUpAreNoStepsOrDraws) {
  Timings timings;
  for (int step = 0; step < 100; ++step) {
    timings.AddStep(step < 3 ? 2 : 0.1, step == 5, step < 5);
    timings.AddDraw(step < 3 ? 40 : 2, step < 5);
  }
  EXPECT_FLOAT_EQ(timings.StepP99(), 0.1F);
  EXPECT_FLOAT_EQ(timings.DrawP99(), 2);
  // The total is 4.1, so none of the start-up draws of 40 is in it.
  EXPECT_DOUBLE_EQ(timings.slowestLoad(), 2 + 0.1 + 2);
}

}  // namespace
}  // namespace playtest
