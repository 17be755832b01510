/*
 * Checks two helpers shared by the story scripts: Desync, which spreads a crowd over its idle
 * clip, and Framed, which picks a camera size for the screen's shape.
 */
#include <cmath>

#include "engine/core/Time.h"
#include "engine/graphics/Screen.h"
#include "game/story/steps/Steps.h"
#include "tests/support/GameTest.h"

namespace {

using StepsTest = GameTest;

TEST_F(StepsTest, DesyncStartsEachOfACrowdATenthToTwoFifthsFurtherOnThanTheOneBefore) {
  StartWith(R"(objects:
  A: {use: cast/ghost_bosun}
  B: {use: cast/ghost_bosun}
  C: {use: cast/ghost_bosun}
  D: {use: cast/ghost_bosun}
  E: {use: cast/ghost_bosun})");
  const Crowd crowd = {Find<Animator>("A"), Find<Animator>("B"), Find<Animator>("C"), Find<Animator>("D"),
                       Find<Animator>("E")};
  Desync(crowd);
  Step();
  // The first of the crowd is not shifted: after one step it is just one frame into its clip.
  EXPECT_NEAR(crowd[0]->Current().progress, Time::Delta() / crowd[0]->Current().length, 1e-4);
  for (std::size_t i = 1; i < crowd.size(); ++i) {
    EXPECT_EQ(crowd[i]->Current().name, "idle");
    // Progress wraps at 1, so 0.9 followed by 0.2 gives 0.2 - 0.9 + 1 = 0.3 and not a negative
    // lead.
    const float ahead = std::fmod(crowd[i]->Current().progress - crowd[i - 1]->Current().progress + 1, 1.0F);
    EXPECT_GE(ahead, 0.1F - 1e-4F) << i;
    EXPECT_LE(ahead, 0.4F + 1e-4F) << i;
  }
}

TEST_F(StepsTest, AFramedShotKeepsSomeOfTheWidthOf16To9AndComesCloserOnAWideScreenOnlyAsFarAsAsked) {
  StartWith();
  const auto width = [](float size) { return 2 * size * Screen::Aspect(); };
  constexpr float kWidth = 2 * 4 * 16.F / 9;
  struct Case {
    Pixels screen;
    float closing, shownOfTheWidth;
  };
  // An unchanged size of 4 would show 0.75 of the width at 960x720 and 1.3125 at 1680x720.
  for (const auto& [screen, closing, shown] :
       {Case{{1280, 720}, 2, 1}, Case{{960, 720}, 0, 0.8571F}, Case{{960, 720}, 2, 0.8571F},
        Case{{1680, 720}, 0, 1.3125F}, Case{{1680, 720}, 1, 1.1351F}, Case{{1680, 720}, 2, 1}}) {
    Screen::Resize(screen);
    EXPECT_NEAR(width(Framed(4, closing)) / kWidth, shown, 1e-3) << screen.x << " closing " << closing;
  }
}

}  // namespace
