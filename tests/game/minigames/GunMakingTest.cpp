/*
 * Plays mini_game18, where three guns are made by repeated taps and three outlines on a plan are
 * then coloured by a pencil. MakeAllGuns carries a test through the first part, since the outlines
 * answer only after it. The sprite a gun shows gives its stage, the alpha of an outline's Colour
 * child shows how far it is filled, and clips heard mark the steps between.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/minigames/painting/gun_making/MakingGun.h"
#include "tests/support/GameTest.h"

namespace {

const char* const kGuns[] = {"GunA", "GunB", "GunC"};
const char* const kOutlines[] = {"OutlineA", "OutlineB", "OutlineC"};

class GunMakingTest : public GameTest {
 protected:
  void Begin() {
    StartAt("mini_game18");
    WaitForClearScreen();
  }
  static Vec2 On(const std::string& path) { return Camera::Main()->WorldToScreen(Vec2(Find(path)->position())); }
  static std::string Shows(const std::string& gun) { return Find<SpriteRenderer>(gun)->sprite->name; }
  /// The pencils that are about, the template apart.
  static int Pencils() {
    return static_cast<int>(std::ranges::count_if(World::FindAll<SpriteRenderer>(), [](const auto& picture) {
      return picture->sprite && picture->sprite->name == "pencil";
    }));
  }
  // Four taps finish a gun. After the clip has been heard, 4 s more pass before the outlines are
  // touched.
  void MakeAllGuns() {
    for (const char* gun : kGuns) {
      for (int tap = 0; tap < 4; ++tap) {
        Tap(On(gun));
        StepSeconds(0.3);
      }
    }
    ASSERT_TRUE(StepUntil([this] { return Heard("am-155") == 1; }, 30));
    StepSeconds(4);
  }
  static float Coloured(const std::string& outline) { return Find<SpriteRenderer>(outline + "/Colour")->color.a; }
};

TEST_F(GunMakingTest, TapsShowTheStagesInTurnAndTheFirstWaitsASecondWhileTheWorkBegins) {
  Begin();
  const std::string log = Shows("GunA");
  Tap(On("GunA"));
  // The first stage is looked for at 0.9 s and again at 1.1 s, so the change must fall between the
  // two, while the sound has to start before it.
  StepSeconds(0.9);
  EXPECT_EQ(Shows("GunA"), log);
  EXPECT_EQ(Heard("am-27"), 1);
  StepSeconds(0.2);
  EXPECT_EQ(Shows("GunA"), "a-1");
  // Three taps lead from a-1 to a-4. The fourth has no further stage to show and must leave a-4 in
  // place.
  for (const char* stage : {"a-2", "a-3", "a-4", "a-4"}) {
    Tap(On("GunA"));
    EXPECT_EQ(Shows("GunA"), stage) << "while the dust flies a stage shows at once";
  }
  EXPECT_EQ(Heard("am-27"), 1) << "once for each gun";
}

TEST_F(GunMakingTest, ThePlanOpensOnlyWhenEveryGunIsMade) {
  Begin();
  for (const char* gun : {"GunA", "GunB"}) {
    // Six taps are two more than a gun needs, and the spare ones must not count towards the third
    // gun.
    for (int tap = 0; tap < 6; ++tap) Tap(On(gun));
  }
  // Longer than the 10 s allowed for the line at the end, so a plan that opened too early would be
  // noticed.
  StepSeconds(15);
  EXPECT_EQ(Heard("am-131"), 0);
  for (int tap = 0; tap < 4; ++tap) Tap(On("GunC"));
  EXPECT_TRUE(StepUntil([this] { return Heard("am-131") == 1; }, 10));
}

TEST_F(GunMakingTest, OnlyOutlinesAreColouredEachOnceAndNoPencilStaysBehind) {
  Begin();
  Tap(On("OutlineA"));
  StepSeconds(5);
  EXPECT_EQ(Pencils(), 0) << "the plan waits for the guns";

  MakeAllGuns();
  Tap(On("GunB"));
  Tap({5, 5});
  StepSeconds(0.5);
  EXPECT_EQ(Pencils(), 0) << "a gun on the bench and the empty deck are no outlines";

  Tap(On("OutlineA"));
  StepSeconds(0.5);
  // The outline is already being coloured, so this tap must not bring a second pencil.
  Tap(On("OutlineA"));
  StepSeconds(0.5);
  EXPECT_EQ(Pencils(), 1);
  ASSERT_TRUE(StepUntil([] { return Coloured("OutlineA") == 1; }, 5));
  Step(2);
  EXPECT_EQ(Heard("am-27"), 4) << "three guns made, and the first outline coloured";
  StepSeconds(2.1);
  EXPECT_EQ(Pencils(), 0);

  Tap(On("OutlineB"));
  Tap(On("OutlineC"));
  EXPECT_TRUE(StepUntil([this] { return Heard("am-133") == 1; }, 10));
  // Still four after the other two outlines: only the first one coloured adds to the three guns.
  EXPECT_EQ(Heard("am-27"), 4);
}

TEST_F(GunMakingTest, AGunWithTooFewStagesSaysSoAndIsMadeWithThoseItHas) {
  StartWith(R"(
use: scenes/minigames/mini_game18
objects:
  GunA: {MakingGun: {stageGun: [minigames/gun_making/workshop#a-1, minigames/gun_making/workshop#a-4]}}
)");
  EXPECT_EQ(Logged("has 2 stages for 4 taps"), 1);
  // The 1.2 s between taps outlasts the wait after the first one. The second tap reaches a-4, the
  // last of the two stages, and the third must change nothing.
  for (int tap = 0; tap < 3; ++tap) {
    Tap(On("GunA"));
    StepSeconds(1.2);
  }
  EXPECT_EQ(Shows("GunA"), "a-4");
  for (const char* gun : {"GunB", "GunC"}) {
    for (int tap = 0; tap < 4; ++tap) Tap(On(gun));
  }
  // The plan needs every gun, so hearing this line proves that the one with two stages counts as
  // made.
  EXPECT_TRUE(StepUntil([this] { return Heard("am-131") == 1; }, 15));
}

TEST_F(GunMakingTest, EveryGunAndOutlineIsEasyToTouchAndInReachOnEveryScreen) {
  for (const Pixels& screen : kEveryShape) {
    SCOPED_TRACE(screen.x);
    StartAt("mini_game18", [&] { Screen::Resize(screen); });
    // Each array is walked through a plain pointer that no longer carries its length, hence the
    // fixed 3 below; both arrays must keep that many names.
    for (const char* const* things : {kGuns, kOutlines}) {
      const float room = RoomBetween({Find(things[0]), Find(things[1]), Find(things[2])});
      for (int index = 0; index < 3; ++index) {
        ExpectEasyToTouch(Find(things[index]), room);
        ExpectWithinReach(Find(things[index]));
        ExpectClearOfThePauseButton(Find(things[index]));
      }
    }
    ExpectWholeInView(Find("Plan"));
  }
}

}  // namespace
