#include "engine/effects/ParticleEmitter.h"
#include "tests/support/GameTest.h"

namespace {

using PalmTest = GameTest;

// Saw blows on the left at 1.1, 1.2 and 1.3 s, once the screen has cleared, and one on the right, which has no sprays.
constexpr const char* kSawing = R"(
objects:
  Camera: {}
  First: {ParticleEmitter: {burst: 5, duration: 2, life: 1, sprites: [story/palm/chips]}}
  Second: {ParticleEmitter: {burst: 5, duration: 2, life: 1, sprites: [story/palm/chips]}}
  Director:
    Scene77: {particlesLeft: [First, Second], particlesRight: []}
    Animator:
      default: blows
      clips:
        blows: {length: 2, keys: {}, events: {1.1: PlayLeft, 1.2: PlayLeft, 1.3: PlayLeft, 1.4: PlayRight}}
)";

TEST_F(PalmTest, EachBlowStartsTheFirstFreeSprayOfChipsAndNoneWhenAllAreFlying) {
  StartWith(kSawing);
  const auto first = Find<ParticleEmitter>("First");
  const auto second = Find<ParticleEmitter>("Second");
  ASSERT_TRUE(StepUntil([&] { return first->playing(); }));
  EXPECT_FALSE(second->playing());
  ASSERT_TRUE(StepUntil([&] { return second->playing(); }));
  StepSeconds(0.5);
  EXPECT_EQ(Heard("chop_tree"), 2);
}

}  // namespace
