/*
 * Plays the whale washing minigame on two kinds of stage: the full `NewAdsDemo` scene for the
 * things that cling to the whale, and a small stage written in YAML for dust, markers and levels.
 * Taps land on screen points worked out from the objects' places. `ShowImage` ends a round without
 * any rubbing. A test that goes on to the next round waits for two signs in turn: `Rounds()` going
 * up, then the mud or dust being active again.
 */
#include "engine/device/Store.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/minigames/painting/whale_wash/CleaningMini2.h"
#include "tests/support/GameTest.h"

namespace {

const std::vector<std::string> kStuck{"Whale/clingers/Starfish", "Whale/clingers/Shell", "Whale/clingers/Starfish2"};

class WhaleWashTest : public GameTest {
 protected:
  /// They cling close together on the whale's back.
  static void ExpectEachEasyToTouch() {
    std::vector<Handle<Object>> stuck;
    for (const std::string& thing : kStuck) stuck.push_back(Find(thing));
    // The room is worked out once from all three together, so each is held to the same spacing.
    const float room = RoomBetween(stuck);
    for (const Handle<Object>& thing : stuck) ExpectEasyToTouch(thing, room);
  }
  static Vec2 On(const std::string& name) { return Camera::Main()->WorldToScreen(Vec2(Find(name)->position())); }
  static Vec2 Marker(int index) { return On("k" + std::to_string(index)); }

  /// A crate of dust over ten markers in a row, with the scene's controller of levels.
  void StageDust(const std::string& markers = "[k0, k1, k2, k3, k4, k5, k6, k7, k8, k9]",
                 const std::function<void()>& prepare = {}) {
    std::string yaml = "objects:\n";
    yaml += "  Dust: {sprite: props/crate, at: [0, -4], scale: 4, Collider: {}, EraseMask: {}}\n";
    // The markers run from x = -4 to x = 4.1 in steps of 0.9, wide enough that circles of 0.3 do
    // not overlap and a tap on the middle of one lies outside the next.
    for (int index = 0; index < 10; ++index) {
      yaml += "  k" + std::to_string(index) + ": {at: [" + std::to_string(-4 + 0.9 * index) +
              ", 0], tag: whale, Collider: {circle: 0.3}}\n";
    }
    yaml += "  Rubbing: {MaskCameraGame2: {dust: Dust, col: Dust, coralColiders: " + markers + "}}\n";
    yaml +=
        "  Tumka: {use: cast/tumka, at: [-7, -4]}\n  Shine: {ParticleEmitter: {burst: 5, sprites: "
        "props/particles#star}}\n";
    yaml += "  Director: {CleaningMini2: {tumkaAnimator: Tumka, cleaned: Tumka, shine: Shine, pause: 0}}\n";
    StartWith(yaml, prepare);
  }
  float DustAlpha() { return Find<SpriteRenderer>("Dust")->color.a; }
};

TEST_F(WhaleWashTest, EveryPressTakesOffTheOneThingItComesDownOnAndAStrokeTakesNothing) {
  StartAt("NewAdsDemo");
  WaitForClearScreen();
  ExpectEachEasyToTouch();

  Press(On("Whale/Mud/Markers/m14"));
  DragTo(On("Whale/clingers/Starfish"));
  Release();
  EXPECT_EQ(Heard("pop"), 0) << "a stroke that began on the mud";

  // Back to back, each in a frame of its own, which need not hold a physics step.
  for (const std::string& thing : kStuck) Tap(On(thing));
  // Three taps and three pops: had one press taken off two neighbours, or missed, the count would
  // differ.
  EXPECT_EQ(Heard("pop"), 3);
  StepSeconds(0.5);
  EXPECT_TRUE(World::FindTagged("animeb").empty());
  for (const std::string& thing : kStuck) EXPECT_FALSE(World::Find(thing)) << thing;
}

TEST_F(WhaleWashTest, EveryRoundBringsAFreshSetOfWhatClingsThatComesOffAlike) {
  StartAt("NewAdsDemo");
  WaitForClearScreen();
  Tap(On(kStuck.front()));  // The other two are left on in the first round.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    MaskCameraGame2::Instance()->ShowImage();
    // The count has to come first. The mud may still be active from the round just ended, and the
    // wait for it alone could then pass at once.
    ASSERT_TRUE(StepUntil([&] { return World::Find<CleaningMini2>()->Rounds() == round; }, 5));
    ASSERT_TRUE(StepUntil([] { return Find("Whale/Mud")->active(); }, 10)) << "the next round";
    StepSeconds(0.5);
    // In the first pass two things were left on, so a new set laid over them would make five
    // instead of three.
    EXPECT_EQ(World::FindTagged("animeb").size(), kStuck.size()) << "the leftovers make way for the new set";
    ExpectEachEasyToTouch();
    for (const std::string& thing : kStuck) Tap(On(thing));
    StepSeconds(0.5);
    EXPECT_TRUE(World::FindTagged("animeb").empty());
  }
  // One from the opening tap and three in each of the two later rounds: 1 + 2 * 3 = 7.
  EXPECT_EQ(Heard("pop"), 7);
}

TEST_F(WhaleWashTest, TheDustFadesOnceNineMarkersOfTenAreRubbedAndComesBackWhole) {
  StageDust();
  for (int index = 0; index < 8; ++index) Tap(Marker(index));
  // Eight of ten is one short. The wait gives a fade that wrongly began at eight time to show.
  StepSeconds(1.5);
  EXPECT_EQ(DustAlpha(), 1);
  Tap(Marker(8));
  Step();
  EXPECT_LT(DustAlpha(), 1) << "without waiting for another touch";
  ASSERT_TRUE(StepUntil([] { return World::Find<CleaningMini2>()->Rounds() == 1; }, 2));
  EXPECT_FALSE(Find("Dust")->active());

  ASSERT_TRUE(StepUntil([] { return Find("Dust")->active(); }, 10)) << "the next round";
  EXPECT_EQ(DustAlpha(), 1);
  EXPECT_TRUE(Find("k0")->active());
  // Had the first round's nine still counted, these eight would set off the fade again.
  for (int index = 0; index < 8; ++index) Tap(Marker(index));
  StepSeconds(1.5);
  EXPECT_EQ(DustAlpha(), 1) << "every marker counts again";
}

TEST_F(WhaleWashTest, DustWithoutMarkersSaysSoAndGoesOnlyWhenToldTo) {
  StageDust("[]");
  EXPECT_EQ(Logged("has no markers"), 1);
  Press(Marker(0));
  // The stroke runs the whole length of the row, so it is not for want of rubbing that the dust
  // stays.
  DragTo(Marker(9), 30);
  Release();
  StepSeconds(1.5);
  EXPECT_EQ(DustAlpha(), 1);
  MaskCameraGame2::Instance()->ShowImage();
  StepSeconds(1.5);
  EXPECT_FALSE(Find("Dust")->active());
}

TEST_F(WhaleWashTest, TheLevelsRunUpToTheOpenOnesAndStartAgain) {
  // `open` is the number put in the store, or nothing to leave the key unset; `levels` is what
  // `Level()` gives after each round.
  struct Case {
    std::optional<int> open;
    std::vector<int> levels;
  };
  // With 3 stored, the levels climb to 3 itself and go round to 0, so the fifth round gives 1
  // again. With nothing stored, the level stays at 0.
  for (const Case& test : {Case{std::nullopt, {0, 0}}, Case{3, {1, 2, 3, 0, 1}}}) {
    StageDust("[k0]", [&] {
      if (test.open) Store::Set("CleaningLevelsOpen", *test.open);
    });
    std::vector<int> levels;
    for (std::size_t round = 0; round < test.levels.size(); ++round) {
      MaskCameraGame2::Instance()->ShowImage();
      ASSERT_TRUE(StepUntil([&] { return World::Find<CleaningMini2>()->Rounds() > static_cast<int>(round); }, 5));
      ASSERT_TRUE(StepUntil([] { return Find("Dust")->active(); }, 10));
      levels.push_back(CleaningMini2::Level());
    }
    EXPECT_EQ(levels, test.levels);
    // Stored values are not part of the stage, so the key is removed here to keep it from later
    // stages.
    Store::Delete("CleaningLevelsOpen");
  }
}

}  // namespace
