/*
 * Plays the mini_game26 scene, in which twelve dancers are tapped one after another and each walks
 * to a place of its own. The order of kDancers matters throughout: the dancer at index i belongs
 * to the place numbered i + 1, and the first six stand in the far row. Taps count only while the
 * controller's `game` is true, and `count` grows as walkers arrive. The layout tests resize the
 * screen and compare what is drawn, while the others follow the animation numbers, the colliders
 * and the positions.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/physics/Collider.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "game/minigames/action/walkers/Minigame26Controller.h"
#include "tests/support/GameTest.h"

namespace {

// In the order of their places.
constexpr const char* kDancers[] = {"Lion", "Giraffe", "Bosun",   "Fox", "Helmsman", "CabinBoy",
                                    "Pig",  "Cat",     "Leopard", "Dog", "Raccoon",  "Papa"};
// Follows the length of the list, so the end of the game is checked against the same dancers that
// are tapped.
constexpr int kCount = static_cast<int>(std::size(kDancers));

class WalkersTest : public GameTest {
 protected:
  // `game` turns true when the introduction is over; a tap before that would be lost.
  void Begin() {
    StartAt("mini_game26");
    ASSERT_TRUE(StepUntil([] { return Game()->game; }, 15));
  }

  static Handle<Minigame26Controller> Game() { return World::Find<Minigame26Controller>(); }
  static int Dance(const char* name) { return Find<PlayerController>(name)->animPlayer->GetInt("DanceType"); }
  static int Idle(const char* name) { return Find<PlayerController>(name)->animPlayer->GetInt("IdleType"); }
  static Vec2 At(const char* name) { return Vec2(Find(name)->position()); }
  // Aims at the middle of the collider, and so needs one on the object. It looks at nothing else,
  // so where two dancers overlap the tap may reach the other one.
  void TapOn(const char* name) { Tap(Camera::Main()->WorldToScreen(Find<Collider>(name)->Bounds().centre())); }
};

TEST_F(WalkersTest, EveryDancerIsEasyToTouchOnEveryScreen) {
  for (const Pixels& screen : kEveryShape) {
    SCOPED_TRACE(screen.x);
    StartAt("mini_game26", [&] { Screen::Resize(screen); });
    WaitForClearScreen();
    // A dozen dance on the beach in two rows, the far one half behind the near one, so none has room for the full
    // reach of a tap; but a tap on the middle of each is its own, whoever stands beside it.
    for (const char* dancer : kDancers) {
      SCOPED_TRACE(dancer);
      ExpectEasyToTouch(Find(dancer), 0);
      ExpectWithinReach(Find(dancer));
      ExpectClearOfThePauseButton(Find(dancer));
      ExpectWholeInView(Find(dancer));
    }
  }
}

TEST_F(WalkersTest, OnTheWidestScreenTheDancersSpreadOverTheBeachUntilNoneHidesTheNextInItsRow) {
  // Takes the last shape in the list as the widest, so the order of kEveryShape matters here.
  StartAt("mini_game26", [] { Screen::Resize(kEveryShape.back()); });
  WaitForClearScreen();
  // Dancers are grouped by their exact height. One that stood even slightly off its row would get
  // a row of its own and not be compared with its neighbours.
  std::map<float, std::vector<Handle<Object>>> rows;
  for (const char* dancer : kDancers) rows[Find(dancer)->position().y].push_back(Find(dancer));
  for (auto& [y, row] : rows) {
    // Sorted from left to right, so that comparing each dancer with the one before it covers the
    // whole row.
    std::ranges::sort(row, {}, [](Handle<Object> dancer) { return dancer->position().x; });
    for (std::size_t i = 1; i < row.size(); ++i) ExpectApart(row[i - 1], row[i]);
  }
}

TEST_F(WalkersTest, OnEveryScreenTheFarRowStandsAboveTheNearRowsFaces) {
  for (const Pixels& screen : kEveryShape) {
    SCOPED_TRACE(screen.x);
    StartAt("mini_game26", [&] { Screen::Resize(screen); });
    WaitForClearScreen();
    // The heads of the near row may reach the far row's feet, but no higher than a fifth of the far one's height.
    float near = -std::numeric_limits<float>::infinity();
    // Finds the highest point drawn in the near row; starting from minus infinity, the first
    // dancer always sets a value.
    for (const char* dancer : {"Pig", "Cat", "Leopard", "Dog", "Raccoon", "Papa"}) {
      near = std::max(near, Drawn(Find(dancer)).max.y);
    }
    for (const char* dancer : {"Lion", "Giraffe", "Bosun", "Fox", "Helmsman", "CabinBoy"}) {
      const Rect far = Drawn(Find(dancer));
      // With a far dancer drawn from height 1 to 6, for example, the near row must stay below 1 +
      // 0.2 * 5 = 2.
      EXPECT_LT(near, far.min.y + 0.2F * far.size().y) << dancer;
    }
  }
}

TEST_F(WalkersTest, ATappedDancerStopsAndWalksToItsOwnPlaceOnceButTapsBeforeTheLineAndOnMaryDoNothing) {
  StartAt("mini_game26");
  WaitForClearScreen();
  // Too early: the pig keeps its idle type of 3 and can still be tapped later on.
  TapOn("Pig");
  EXPECT_EQ(Idle("Pig"), 3) << "while Tumka explains";
  ASSERT_TRUE(StepUntil([] { return Game()->game; }, 15));
  TapOn("Mary");
  StepSeconds(0.5);
  // The touch on Mary must not set anyone walking, so the whole line is checked and not just her
  // neighbours.
  for (const char* dancer : kDancers) EXPECT_EQ(Idle(dancer), 3) << dancer;

  TapOn("Pig");
  EXPECT_EQ(Dance("Pig"), 0);
  EXPECT_EQ(Idle("Pig"), 0);
  // The collider goes off with the first tap, so a second one cannot send the same dancer again.
  EXPECT_FALSE(Find<Collider>("Pig")->enabled()) << "tapped once only";
  StepSeconds(3.1);
  // The pig has index 6 in the list, hence Place7, and 3.1 s are enough for its walk.
  EXPECT_NEAR(glm::distance(At("Pig"), At("Place7")), 0, 0.01F);
  EXPECT_EQ(Game()->count, 1);
}

TEST_F(WalkersTest, TheGameEndsWhenTheLastWalkerArrivesAndTheStoryFollows) {
  Begin();
  // Where two overlap, a tap sends the first of them, so tap on until none is left dancing.
  for (int tap = 0; tap < 2 * kCount; ++tap) {
    for (const char* dancer : kDancers) {
      if (Find<Collider>(dancer)->enabled()) {
        TapOn(dancer);
        break;
      }
    }
  }
  for (const char* dancer : kDancers) ASSERT_FALSE(Find<Collider>(dancer)->enabled()) << dancer;
  EXPECT_TRUE(Game()->game) << "they are still on their way";
  // All have been sent by now, so what remains is at most the walk of the last one.
  ASSERT_TRUE(StepUntil([] { return !Game()->game; }, 3.5));
  EXPECT_EQ(Game()->count, kCount);
  for (int place = 0; place < kCount; ++place) {
    // The name built here lives until the whole expression has been evaluated, so the pointer from
    // c_str() is good for the call.
    EXPECT_NEAR(glm::distance(At(kDancers[place]), At(("Place" + std::to_string(place + 1)).c_str())), 0, 0.01F);
  }
  // Asks where the loader is heading, so the story's scene need not have opened yet.
  ASSERT_TRUE(StepUntil([] { return SceneLoaderBase::GetTargetSceneName() == "Scene111"; }, 15));
  EXPECT_EQ(Heard("tb-119"), 1);
}

TEST_F(WalkersTest, ADancerWithoutAPlaceIsNamed) {
  std::string scene = files.Read(TUMKA_SOURCE_DIR "/content/scenes/minigames/mini_game26.yaml").value();
  const std::string places = "Place11, Place12]";
  // Takes the last place out of the scene's list. If that text were no longer in the scene, find
  // would give npos and replace would throw, so the test cannot pass by accident.
  scene.replace(scene.find(places), places.size(), "Place11]");
  WriteContent("scenes/minigames/mini_game26.yaml", scene);
  StartAt("mini_game26");
  EXPECT_EQ(Logged("Director: 12 dancers need as many places, not 11"), 1);
}

}  // namespace
