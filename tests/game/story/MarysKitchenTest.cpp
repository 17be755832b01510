/*
 * Checks how the hits of Mary's sweep, sent as animation events to the director's HitDishes, move
 * the dishes and lead on to Scene95. The first test uses a shelf of its own with one hit more than
 * the script has steps for, and tells the hits apart by what each one moves or by the pans'
 * sorting layer. The second looks at the real Scene94 and makes sure that its clip sends the
 * number of hits that the script needs.
 */
#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/PhysicsBody.h"
#include "tests/support/GameTest.h"

namespace {

using MarysKitchenTest = GameTest;

/// A shelf with a jar, a cutting board and a kraken on it, and a sweep that hits five times, half a second apart.
constexpr const char* kShelf = R"(
objects:
  Camera: {Camera: {size: 5}}
  Ground: {at: [0, -4], Collider: {box: [40, 1], solid: true}}
  Shelf: {at: [0, -0.1], Collider: {box: [6, 0.2], solid: true, meets: [0, 8]}}
  Jar: {PhysicsBody: {mass: 3}, Collider: {box: [0.5, 0.5], offset: [0, 0.25], solid: true, meets: [0]}}
  Board: {at: [-2, 0], PhysicsBody: {mass: 3}, Collider: {box: [0.8, 0.1], offset: [0, 0.05], solid: true, meets: [0, 8]}}
  Kraken: {layer: 8, PhysicsBody: {mass: 0.5}, Collider: {box: [0.4, 0.4], offset: [0, 0.2], solid: true, meets: [0]}}
  Pan1: {sprite: props/crate}
  Pan2: {sprite: props/crate}
  Mary:
    Animator:
      default: waiting
      clips:
        waiting: {length: 1, loop: true, keys: {}}
        hits: {length: 3, keys: {}, events: {0.5: Director.HitDishes, 1: Director.HitDishes, 1.5: Director.HitDishes, 2: Director.HitDishes, 2.5: Director.HitDishes}}
      states: {sweeping: {clip: hits}}
      any: {trigger Sgrebaet: sweeping}
      ignored: {Angry: no moods here, WalkBool: no legs, AngryTalkBool: no mouth}
  Director:
    FXSoundPlayer: {nameOfAudioRes: [shagi 2, shagi_po_palybe1]}
    Scene94Controller:
      mainCamera: Camera
      fxPlayer: Director
      maryTransform: Mary
      maryAnimator: Mary
      maryPan: [Pan1, Pan2]
      jar: Jar
      cuttingBoard: Board
      kraken: Kraken
      krakenRb2d: Kraken
      krakenForce: 60
)";

TEST_F(MarysKitchenTest, TheSweepHitsTheJarThePansTheBoardAndThePansAgainAndMoreHitsChangeNothing) {
  StartWith(kShelf);
  const auto jar = Find<PhysicsBody>("Jar");
  const auto board = Find<PhysicsBody>("Board");
  const auto kraken = Find<PhysicsBody>("Kraken");
  const auto pans = [] {
    return std::array{Find<SpriteRenderer>("Pan1")->sortingLayer, Find<SpriteRenderer>("Pan2")->sortingLayer};
  };
  using enum SortingLayer;

  // First hit: only the jar is pushed. The board and the pans are checked on the same frame,
  // before the next hit half a second later can reach them.
  ASSERT_TRUE(StepUntil([&] { return jar->velocity.x > 1; }, 5));
  EXPECT_EQ(board->velocity.x, 0);
  EXPECT_EQ(pans(), (std::array{Default, Default}));
  // The kraken stays put on the shelf for a fifth of a second, and is on the falling layer before it is pushed.
  StepSeconds(0.15);
  // 0.15 s after the hit the kraken is still on layer 8, which the shelf's meets list names. At
  // 0.25 s, past the fifth of a second, it is on layer 9, which that list leaves out, and flies up
  // and to the left.
  EXPECT_EQ(Find("Kraken")->layer(), 8);
  EXPECT_LE(kraken->velocity.y, 0);
  StepSeconds(0.1);
  EXPECT_EQ(Find("Kraken")->layer(), 9);
  EXPECT_GT(kraken->velocity.y, 1);
  EXPECT_LT(kraken->velocity.x, 0);

  // Second hit: the pans go to the Dust layer while the board still rests. The third pushes the
  // board and leaves the pans as they are, and the fourth puts them back on Default. Hits are half
  // a second apart, so a limit of one second leaves room for the next one.
  ASSERT_TRUE(StepUntil([&] { return pans() == std::array{Dust, Dust}; }, 1));
  EXPECT_EQ(board->velocity.x, 0);
  ASSERT_TRUE(StepUntil([&] { return board->velocity.x > 1; }, 1));
  EXPECT_EQ(pans(), (std::array{Dust, Dust}));
  ASSERT_TRUE(StepUntil([&] { return pans() == std::array{Default, Default}; }, 1));

  // The fifth hit comes while Mary speaks, and starts her ending no second time.
  ASSERT_TRUE(PlayUntilScene("Scene95", 30));
  // Both lines belong to the ending, so a count of 2 would mean that the fifth hit had started it
  // again.
  EXPECT_EQ(Heard("am-147"), 1);
  EXPECT_EQ(Heard("tb-171"), 1);
}

TEST_F(MarysKitchenTest, MarysSweepInHerKitchenHitsTheDishesExactlyFourTimes) {
  StartAt("Scene94");
  const AnimationClip* sweep = Find<Animator>("Mary")->FindClip("sweep");
  ASSERT_NE(sweep, nullptr);
  // A cue counts once however many actions it lists. With four cues in all and four that hit, no
  // cue of the sweep is without a hit.
  const auto hits = std::ranges::count_if(sweep->cues, [](const AnimationClip::Cue& cue) {
    return std::ranges::any_of(cue.action.items(),
                               [](const Data& action) { return action.text() == "Director.HitDishes"; });
  });
  EXPECT_EQ(sweep->cues.size(), 4U);
  EXPECT_EQ(hits, 4);
  ASSERT_TRUE(PlayUntilScene("Scene95", 40));
}

}  // namespace
