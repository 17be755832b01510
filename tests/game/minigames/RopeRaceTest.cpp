/*
 * Plays the rope race, in which the player joins rings into a course for Tumka while Mary races
 * along her own. Begin waits until the first ring can be touched; after that the tests drag or tap
 * from ring to ring and read the progress from the behaviour on "Left". The replay after a loss
 * depends on a delay kept in Store. A second fixture watches the opening camera moves of both race
 * scenes frame by frame and reports each figure that the edge of the view cuts while the camera
 * holds.
 */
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
  // A ring counts as shown when its collider is live, that is, when it can really be touched.
  static bool Shows(int ring) { return Ring(ring)->Get<Collider>()->live(); }
  // The offset is in world units, because it is added before the point is turned into a screen
  // position.
  static Vec2 On(Handle<Object> object, Vec2 offset = {}) {
    return Camera::Main()->WorldToScreen(Vec2(object->position()) + offset);
  }
  static int Progress() { return Find<MiniGame3Behaviour_Update>("Left")->GetProgressIndexPlayer(); }

  // Ring 0 is where the course starts, so the taps begin with ring 1. The wait comes before each
  // tap and sets how fast the child plays.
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
  // The finger stops 0.7 units beside ring 8. That is enough for the ring to show but not to be
  // joined, so on release the rope ends at ring 7 and ring 8 hides again.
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
    std::vector<Handle<Object>> course;
    for (int index = 0; index <= Racer::kLastPoint; ++index) {
      // In play the rings appear as the course goes on; all are switched on here so that
      // neighbours can be measured against each other.
      Ring(index)->SetActive(true);
      course.push_back(Ring(index));
    }
    ExpectEveryPointEasyToTouchAndInReach(course, MiniGame3Behaviour_Update::kReach, kBeckoning);
    ExpectEasyToTouch(Find("Mary"));
    ExpectWithinReach(Find("Mary"));
  }
}

TEST_F(RopeRaceTest, TwoTapsStopMaryForThreeSecondsEvenBeforeHerFirstMove) {
  Begin(1);
  const Handle<Object> mary = Find("Mary");
  const Vec3 start = mary->position();
  // Waits for a moment on the game's clock when Mary still stands at her start, as the comparison
  // with it below needs.
  StepUntil([] { return Time::Now() > 9; });
  Tap(On(mary, {0, 1}));
  EXPECT_FALSE(Find("StopBar")->active());
  Tap(On(mary, {0, 1}));
  EXPECT_TRUE(Find("StopBar")->active());
  // 2.8 seconds lie within the three-second stop, and with the 0.6 that follow the 3.4 lie past
  // it.
  StepSeconds(2.8);
  EXPECT_EQ(mary->position(), start);

  StepSeconds(0.6);
  EXPECT_FALSE(Find("StopBar")->active());
  ASSERT_TRUE(Find<EnemyController_Update>("Right")->GetIsMove());
  Tap(On(mary, {0, 1}));
  Tap(On(mary, {0, 1}));
  // The one sound is from the first pair of taps; the pair made while she moves must not add
  // another.
  EXPECT_EQ(Heard("mary_tickled"), 1) << "she is not ticklish on the move";
}

TEST_F(RopeRaceTest, ALateStartLosesAndASlowChildWinsTheReplay) {
  Begin(1);
  // Seventy idle seconds give Mary such a lead that even half a second for each ring cannot catch
  // up.
  StepSeconds(70);
  TapThroughTheCourse(0.5);
  // The scene turns up a second time in the list of visited scenes when the lost race has started
  // again by itself.
  ASSERT_TRUE(StepUntil([&] { return std::ranges::count(visited, "mini_game3_update") == 2; }));
  EXPECT_EQ(Heard("tb-51"), 1);
  EXPECT_EQ(Store::GetFloat("enemy_delay"), 2.5F);

  StepSeconds(12);
  // Six times slower than in the lost race, but started after 12 seconds and not 70, so it has to
  // win.
  TapThroughTheCourse(3);
  ASSERT_TRUE(StepUntil([&] { return Heard("tb-50") == 1; }));
  // The loss stored 2.5 and the win brings it down to 2, so the result of one race carries over
  // into the next.
  EXPECT_EQ(Store::GetFloat("enemy_delay"), 2);
}

/// Whether the edge of the view runs through the thing's picture, so that part of it shows.
bool Cut(const Object& thing) {
  // Stays empty when the figure has no live sprite, and such a figure does not count as cut.
  std::optional<Rect> picture;
  for (const Handle<SpriteRenderer>& sprite : thing.AllBeneath<SpriteRenderer>()) {
    if (!sprite->live()) continue;
    const Rect own = sprite->Bounds();
    // The first sprite starts the rectangle and later ones widen it: parts from 0 to 2 and from 3
    // to 5 make one picture from 0 to 5.
    picture = picture.value_or(own).Including(own.min).Including(own.max);
  }
  const Rect view = Camera::Main()->View();
  // A picture wholly outside the view is not cut; below, one with both corners inside is whole.
  if (!picture || !picture->Overlaps(view)) return false;
  return !(view.Contains(picture->min) && view.Contains(picture->max));
}

class RopeRaceShotsTest : public GameTest, public testing::WithParamInterface<const char*> {
 protected:
  static bool Racing() {
    const StateInfo shot = Find<Animator>("Camera")->Current();
    // The race begins when the camera's last move has played to its end, not when it starts.
    return shot.clip == "to_tumka_mini_game_3" && shot.progress >= 1;
  }
};

TEST_P(RopeRaceShotsTest, NobodyIsCutByTheEdgeWhereverTheCameraHoldsOnEveryScreen) {
  constexpr const char* kCast[] = {"Papa", "Tumka", "Mary", "Pig", "Fox", "Giraffe", "Cat", "Parrot"};
  for (const Pixels& screen : kEveryShape) {
    SCOPED_TRACE(screen.x);
    StartAt(GetParam(), [&] { Screen::Resize(screen); });
    std::map<std::string, double> cut;  // Who, and when first.
    // With both corners at zero the first frame seems to have moved by at least the height of the
    // view, so it is not judged as a held shot.
    Rect before{};
    ASSERT_TRUE(StepUntil(
        [&] {
          // A figure may be cut as the camera pans past it, but not in a shot that it holds or slowly pushes into.
          constexpr float kHolding = 0.01F;  // Of the view's height, that its corners move in a frame.
          const Rect view = Camera::Main()->View();
          const float moved = glm::distance(view.min, before.min) + glm::distance(view.max, before.max);
          // In a view 10 units high the two corners together may move less than 0.1 units in a
          // frame for the shot to count as held.
          if (moved < kHolding * view.size().y) {
            for (const char* name : kCast) {
              // emplace does not overwrite, so the time kept for each name is that of the first
              // frame in which it was cut.
              if (Cut(*Find(name))) cut.emplace(name, Time::Now());
            }
          }
          before = view;
          return Racing();
        },
        15));
    // Lists every figure that was cut on this screen; none of these failures ends the test.
    for (const auto& [name, seconds] : cut) ADD_FAILURE() << name << " is cut from " << seconds << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(BothRaces, RopeRaceShotsTest, testing::Values("mini_game3", "mini_game3_update"));

}  // namespace
}  // namespace RopeRace
