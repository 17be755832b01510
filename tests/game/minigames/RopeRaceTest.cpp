#include <set>

#include <fmt/ranges.h>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/device/Store.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/minigames/action/rope_race/EnemyController_Update.h"
#include "game/minigames/action/rope_race/MiniGame3Behaviour_Update.h"
#include "tests/support/GameTest.h"

namespace RopeRace {
namespace {

class RopeRaceTest : public GameTest {
 protected:
  void Begin(int mode) {
    StartAt("mini_game3_update", [mode] { Store::Set("LVLMode", mode); });
    StepSeconds(1);
    ASSERT_TRUE(StepUntil([] { return Shows(0); }, 7));
    StepSeconds(0.5);
  }

  static Handle<Object> Ring(int index) { return Find("Left/P" + std::to_string(index)); }
  static bool Shows(int ring) { return Ring(ring)->Get<Collider>()->live(); }
  static Vec2 On(Handle<Object> object, Vec2 offset = {}) {
    return Camera::Main()->WorldToScreen(Vec2(object->position()) + offset);
  }
  static int Progress() { return Find<MiniGame3Behaviour_Update>("Left")->GetProgressIndexPlayer(); }

  void TapThroughTheCourse(double secondsEach) {
    for (int ring = 1; ring <= Racer::kLastPoint; ++ring) {
      StepSeconds(secondsEach);
      Tap(On(Ring(ring)));
    }
  }
};

TEST_F(RopeRaceTest, OneDragJoinsSeveralRingsAndLettingGoFallsBackToTheLast) {
  Begin(0);
  Press(On(Ring(0)));
  for (int ring = 1; ring <= 6; ++ring) DragTo(On(Ring(ring)));
  DragTo(On(Ring(8), {0.7F, 0}));
  EXPECT_TRUE(Shows(8));
  Release();
  EXPECT_EQ(Progress(), 7);
  EXPECT_TRUE(Shows(7));
  EXPECT_FALSE(Shows(8));

  StepSeconds(20);
  EXPECT_EQ(Find("Tumka")->position(), Ring(7)->position()) << "she waits at the rope's end";
}

TEST_F(RopeRaceTest, EveryRingAndMaryAreEasyToTouchAndInReachOnEveryScreen) {
  constexpr float kBeckoning = 1.14F;  // The largest that a ring grows as it calls.
  for (const Pixels& screen : kEveryShape) {
    SCOPED_TRACE(screen.x);
    StartAt("mini_game3_update", [&] { Screen::Resize(screen); });
    ASSERT_TRUE(StepUntil([] { return Shows(0); }, 20));
    StepSeconds(1);
    for (int index = 0; index <= Racer::kLastPoint; ++index) {
      Ring(index)->SetActive(true);
      Ring(index)->SetLocalScale(kBeckoning);
      ExpectEasyToTouch(Ring(index));
      ExpectWithinReach(Ring(index));
    }
    ExpectEasyToTouch(Find("Mary"));
    ExpectWithinReach(Find("Mary"));
  }
}

TEST_F(RopeRaceTest, TwoTapsStopMaryForThreeSecondsEvenBeforeHerFirstMove) {
  Begin(1);
  const Handle<Object> mary = Find("Mary");
  const Vec3 start = mary->position();
  StepUntil([] { return Time::Now() > 9; });
  Tap(On(mary, {0, 1}));
  EXPECT_FALSE(Find("StopBar")->active());
  Tap(On(mary, {0, 1}));
  EXPECT_TRUE(Find("StopBar")->active());
  StepSeconds(2.8);
  EXPECT_EQ(mary->position(), start);

  StepSeconds(0.6);
  EXPECT_FALSE(Find("StopBar")->active());
  ASSERT_TRUE(Find<EnemyController_Update>("Right")->GetIsMove());
  Tap(On(mary, {0, 1}));
  Tap(On(mary, {0, 1}));
  EXPECT_EQ(Heard("mary_tickled"), 1) << "she is not ticklish on the move";
}

TEST_F(RopeRaceTest, ALateStartLosesAndASlowChildWinsTheReplay) {
  Begin(1);
  StepSeconds(70);
  TapThroughTheCourse(0.5);
  ASSERT_TRUE(StepUntil([&] { return std::ranges::count(visited, "mini_game3_update") == 2; }));
  EXPECT_EQ(Heard("tb-51"), 1);
  EXPECT_EQ(Store::GetFloat("enemy_delay"), 2.5F);

  StepSeconds(12);
  TapThroughTheCourse(3);
  ASSERT_TRUE(StepUntil([&] { return Heard("tb-50") == 1; }));
  EXPECT_EQ(Store::GetFloat("enemy_delay"), 2);
}

/// Whether the edge of the view runs through the thing's picture, so that part of it shows.
bool Cut(const Object& thing) {
  std::optional<Rect> picture;
  for (const Handle<SpriteRenderer>& sprite : thing.AllBeneath<SpriteRenderer>()) {
    if (!sprite->live()) continue;
    const Rect own = sprite->Bounds();
    picture = picture.value_or(own).Including(own.min).Including(own.max);
  }
  const Rect view = Camera::Main()->View();
  if (!picture || !picture->Overlaps(view)) return false;
  return !(view.Contains(picture->min) && view.Contains(picture->max));
}

struct Shots {
  const char* scene;
  std::vector<std::string> opening;  ///< Who must not be cut in the opening shot.
};

class RopeRaceShotsTest : public GameTest, public testing::WithParamInterface<Shots> {
 protected:
  static StateInfo Shot() { return Find<Animator>("Camera")->Current(); }
  static bool Opening() { return Shot().clip == "on-papa"; }
  /// Between the pans to Tumka and away from her.
  static bool CloseUp() {
    const float at = Shot().progress * Shot().length;
    return Shot().clip == "to_tumka_mini_game_3" && at > 0.7F && at < 2;
  }
  static bool Race() { return Shot().clip == "to_tumka_mini_game_3" && Shot().progress >= 1; }
};

TEST_P(RopeRaceShotsTest, NobodyIsCutByTheEdgeWhileTheCameraHoldsOnEveryScreen) {
  const std::vector<std::string> everyone = {"Papa", "Tumka", "Mary", "Pig", "Fox", "Giraffe", "Cat", "Parrot"};
  for (const Pixels& screen : kEveryShape) {
    SCOPED_TRACE(screen.x);
    StartAt(GetParam().scene, [&] { Screen::Resize(screen); });
    std::set<std::string> cut;
    const auto look = [&](std::string_view shot, const std::vector<std::string>& cast) {
      for (const std::string& name : cast) {
        if (Cut(*Find(name))) cut.insert(fmt::format("{} in the {}", name, shot));
      }
    };
    ASSERT_TRUE(StepUntil(
        [&] {
          if (Opening()) look("opening", GetParam().opening);
          if (CloseUp()) look("close-up", everyone);
          if (Race()) look("race", everyone);
          return Race();
        },
        15));
    EXPECT_TRUE(cut.empty()) << fmt::format("{}", fmt::join(cut, ", "));
  }
}

// In the old race Mary climbs to her yard, out of the top of the opening shot, while Papa speaks.
INSTANTIATE_TEST_SUITE_P(BothRaces, RopeRaceShotsTest,
                         testing::Values(Shots{"mini_game3", {"Papa", "Tumka", "Pig", "Fox", "Giraffe", "Cat"}},
                                         Shots{"mini_game3_update",
                                               {"Papa", "Tumka", "Mary", "Pig", "Fox", "Giraffe", "Cat"}}));

}  // namespace
}  // namespace RopeRace
