/*
 * Plays the rope race with real taps on its rings and with direct calls for dragging, and checks
 * the index of the ring where the rope ends. The rings are children of Left, named P0 up to P and
 * the last index, and the helpers look up their place, visibility and touchability by that index.
 * Begin waits for ring 0 to appear, which the ring helpers rely on. Other tests follow Tumka, Mary
 * and her bar over time, and the enemy delays kept in Store.
 */
#include "engine/device/Store.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/minigames/action/rope_race/EnemyController.h"
#include "game/minigames/action/rope_race/MiniGame3Behaviour.h"
#include "tests/support/GameTest.h"

namespace RopeRace {
namespace {

constexpr int kLast = MiniGame3Behaviour::kLastPoint;

class OldRopeRaceTest : public GameTest {
 protected:
  void Begin(int mode, const std::function<void()>& prepare = {}) {
    // The mode is stored first and prepare runs after it, both within the start of the scene, so a
    // test can plant stored values before the race is under way.
    StartAt("mini_game3", [&] {
      Store::Set("LVLMode", mode);
      if (prepare) prepare();
    });
    ASSERT_TRUE(StepUntil([] { return Ring(0)->active(); }, 15));
    StepSeconds(0.5);
  }

  static MiniGame3Behaviour& Race() { return *Find<MiniGame3Behaviour>("Left"); }
  static Handle<Object> Ring(int index) { return Find("Left/P" + std::to_string(index)); }
  static Vec2 At(int ring) { return Vec2(Ring(ring)->position()); }
  // Being seen and being touchable are separate: one asks the ring's renderer, the other its
  // collider, and tests check both because a ring may have one without the other.
  static bool Shows(int ring) { return Ring(ring)->Get<SpriteRenderer>()->live(); }
  static bool Answers(int ring) { return Ring(ring)->Get<Collider>()->live(); }

  /// Taps each ring of the course in turn, the start rings too, as soon as it answers.
  void TapUpTo(int last) {
    // Starting at the current rope index lets a later call carry on from an earlier one: after
    // TapUpTo(3), TapUpTo(5) taps rings 3, 4 and 5. On a fresh race it starts with ring 0.
    for (int ring = Race().GetRopeIndex(); ring <= last; ++ring) {
      ASSERT_TRUE(StepUntil([&] { return Ring(ring)->active() && Answers(ring); }, 10)) << ring;
      Tap(Camera::Main()->WorldToScreen(At(ring)));
      StepSeconds(0.3);
    }
  }

  /// Leads the rope in one drag along the course, letting go where the rope ends.
  void DragUpTo(int last) {
    // Without this flag a drag leads nothing, so it is set before the first DragPoint. The loop
    // then begins at ring 1, as the rope already ends at ring 0.
    Race().SetIsDoteTouch(true);
    for (int ring = 1; ring <= last; ++ring) {
      Race().DragPoint(At(ring));
      StepSeconds(0.2);
    }
    Race().DragPointDown(At(last));
  }
};

TEST_F(OldRopeRaceTest, ATapOnTheStartRingOnlyWakesTheNextAndOtherRingsDoNothing) {
  Begin(1);
  EXPECT_TRUE(Shows(0));
  EXPECT_FALSE(Answers(1));
  // Ring 3 is out of turn and must change nothing. Ring 0 leaves the index at 0, but hides itself
  // and makes ring 1 visible and touchable.
  Race().CheckPoint(Ring(3));
  Race().CheckPoint(Ring(0));
  StepSeconds(0.5);
  EXPECT_EQ(Race().GetRopeIndex(), 0);
  EXPECT_FALSE(Shows(0));
  EXPECT_TRUE(Shows(1));
  EXPECT_TRUE(Answers(1));

  Race().CheckPoint(Ring(1));
  EXPECT_EQ(Race().GetRopeIndex(), 1);
  EXPECT_TRUE(Shows(2));
}

TEST_F(OldRopeRaceTest, AHardDragLeadsNothingBeforeTheFirstTouchAndSnapsOnlyClose) {
  Begin(0);
  Race().DragPoint(At(1));
  EXPECT_EQ(Race().GetRopeIndex(), 0) << "no ring has been touched yet";

  Race().SetIsDoteTouch(true);
  // The distance at which the rope snaps lies between the two offsets tried: 0.4 units from ring 1
  // is too far, 0.25 is close enough.
  Race().DragPoint(At(1) + Vec2(0.4F, 0));
  EXPECT_EQ(Race().GetRopeIndex(), 0);
  Race().DragPointDown(At(1) + Vec2(0.4F, 0));
  EXPECT_TRUE(Shows(0)) << "letting go far away shows where the rope still ends";

  Race().DragPoint(At(1) + Vec2(0.25F, 0));
  EXPECT_EQ(Race().GetRopeIndex(), 1);
}

TEST_F(OldRopeRaceTest, TumkaWaitsWhereverHerRopeEnds) {
  Begin(1);
  const Handle<Object> tumka = Find("Tumka");
  for (const int end : {3, 5, 9}) {
    SCOPED_TRACE(end);
    TapUpTo(end);
    StepSeconds(15);
    // Tumka may stand a little to the side of the ring, so x is allowed 0.31 units, while y must
    // match within 0.05.
    EXPECT_NEAR(tumka->position().x, At(end).x, 0.31F) << "beside the ring, or on it";
    EXPECT_NEAR(tumka->position().y, At(end).y, 0.05F);
  }
}

TEST_F(OldRopeRaceTest, InputAfterTheLastRingIsIgnored) {
  Begin(0);
  // The rope already ends at the last index here, so each further drag, release or touch must
  // neither throw nor change it.
  DragUpTo(kLast);
  ASSERT_EQ(Race().GetRopeIndex(), kLast);
  EXPECT_NO_THROW({
    Race().DragPoint(At(kLast));
    Race().DragPointDown(At(kLast));
    Race().CheckPoint(Ring(kLast));
  });
  EXPECT_EQ(Race().GetRopeIndex(), kLast);
}

TEST_F(OldRopeRaceTest, TheLastRingAlwaysWinsAndAWinResetsTheStoredDelays) {
  Begin(1, [] {
    // The planted values differ from the defaults of 2 and 1.5, so the reset can be seen. Right
    // after the win the old value is still stored; the defaults are back by the time testScene has
    // been visited.
    Store::Set("enemy_delay_down", 3.0F);
    Store::Set("enemy_delay_up", 2.5F);
  });
  TapUpTo(kLast);
  EXPECT_TRUE(Race().GetIsTumkaWin());
  EXPECT_EQ(Store::GetFloat("enemy_delay_down"), 3);
  ASSERT_TRUE(StepUntil([&] { return std::ranges::count(visited, "testScene") == 1; }, 60));
  EXPECT_EQ(Heard("tb-118"), 1);
  EXPECT_EQ(Store::GetFloat("enemy_delay_down"), 2);
  EXPECT_EQ(Store::GetFloat("enemy_delay_up"), 1.5F);
}

TEST_F(OldRopeRaceTest, MaryClimbsHerFirstRopeAndStaysThere) {
  Begin(1);
  EXPECT_EQ(Store::GetFloat("enemy_delay_down"), 2) << "written when absent";
  EXPECT_EQ(Store::GetFloat("enemy_delay_up"), 1.5F);
  const Vec3 yard = Find("Right/Yard")->position();
  EXPECT_EQ(Find("Mary")->position(), yard);
  StepSeconds(30);
  // The comparison is exact: after 30 s she must not have drifted at all from the yard.
  EXPECT_EQ(Find("Mary")->position(), yard);
}

TEST_F(OldRopeRaceTest, MarysBarShortensByAQuarterAndStartsAfreshWhenEmpty) {
  Begin(1);
  auto& mary = *Find<EnemyController>("Right");
  const Handle<Object> bar = Find("Mary/StopBar");
  // Each call takes a quarter off the bar. The call after 0 starts from a full bar and takes its
  // quarter at once, so the scale goes from 0 to 0.75 without showing 1.
  for (const float left : {0.75F, 0.5F, 0.25F, 0.0F, 0.75F}) {
    mary.ChangeTimerIndicator();
    EXPECT_FLOAT_EQ(bar->localScale().x, left);
  }
  EXPECT_FLOAT_EQ(bar->localScale().y, 0.1F);
}

TEST_F(OldRopeRaceTest, EveryRingIsEasyToTouchAndInReachOnEveryScreen) {
  constexpr float kBeckoning = 1.14F;  // The largest that a ring grows as it calls.
  for (const Pixels& screen : kEveryShape) {
    SCOPED_TRACE(screen.x);
    StartAt("mini_game3", [&] { Screen::Resize(screen); });
    ASSERT_TRUE(StepUntil([] { return Ring(0)->active(); }, 15));
    StepSeconds(1);
    std::vector<Handle<Object>> course;
    for (int index = 0; index <= kLast; ++index) {
      // During play the rings appear in turn, so all of them are switched on here to measure the
      // course as a whole, each ring against its neighbours.
      Ring(index)->SetActive(true);
      course.push_back(Ring(index));
    }
    ExpectEveryPointEasyToTouchAndInReach(course, MiniGame3Behaviour::kReach, kBeckoning);
  }
}

}  // namespace
}  // namespace RopeRace
