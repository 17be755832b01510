/*
 * Plays the mini_game13 scene through simulated touches and checks steering, gold, hits, pumping
 * and the move to the next scene. The fixture starts the scene in a chosen LVLMode, waits for the
 * lanes, and puts copies of patterns in the ship's way. A third crate takes the game from the
 * lanes to the pump, and strokes there bring the lanes back, so the tests of that part call Hit
 * and then wait for Pumping. Both controllers are fetched anew at each use, which keeps them right
 * after a restart of the scene.
 */
#include "engine/device/Store.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/minigames/action/lanes/ShipController.h"
#include "game/minigames/action/sea_battle/GameController.h"
#include "tests/support/GameTest.h"

namespace {

using Lanes::ShipController;
using SeaBattle::GameController;

class SeaBattleTest : public GameTest {
 protected:
  /// Until the lanes are open. `changes` are laid over the scene's objects.
  void Begin(int mode = 1, const std::string& changes = "{}") {
    StartWith("{use: scenes/minigames/mini_game13, objects: " + changes + "}", [mode] { Store::Set("LVLMode", mode); });
    // A Generator that can be found is taken as the sign that the lanes are open; the bound of 20
    // makes a scene that never gets there fail instead of hanging.
    ASSERT_TRUE(StepUntil([] { return World::Find("Generator") != nullptr; }, 20));
  }
  /// Keeps the sea clear of all but what a test sends.
  void BeginOnAnEmptySea(int mode = 1) { Begin(mode, "{Generator: {TargetGenerator: {wait: [1000, 1000]}}}"); }

  static Handle<GameController> Game() { return GameController::Instance(); }
  static Handle<ShipController> Ship() { return ShipController::Instance(); }
  /// A copy of a pattern, floating that far ahead of the ship in its lane.
  static Handle<Object> Send(const std::string& pattern, float ahead = 0) {
    // Patterns are looked up among inactive objects too. The copy hangs under Things and is placed
    // before it is switched on, so it meets the ship only at the chosen spot.
    const Handle<Object> thing = World::Find("Patterns/" + pattern, Inactive::Include)->Clone(World::Find("Things"));
    thing->SetPosition(Ship()->object().position() + Vec3(ahead, 0, 0));
    thing->SetActive(true);
    return thing;
  }
  // Each crate is put right on the ship, and the two steps after it let that hit land before the
  // next crate is sent.
  void Hit(int times) {
    for (int hit = 0; hit < times; ++hit) {
      Send("Crate");
      Step(2);
    }
  }
  // A screen point 3 units to the right of the ship and `rise` units over it, worked out from
  // where the ship is at the moment of the call.
  static Vec2 Above(float rise) {
    return Camera::Main()->WorldToScreen(Vec2(Ship()->object().position()) + Vec2(3, rise));
  }
  // The press lands 0.5 over the ship, a height at which an easy touch does not steer; Swipe(3)
  // thus runs from 0.5 to 3.5.
  void Swipe(float rise) {
    Press(Above(0.5F));
    DragTo(Above(0.5F + rise), 6);
    Release();
  }
  // The tap goes 2 units above the pump's own position. The second that follows is part of the
  // stroke: the water figures below count on it.
  void Stroke() {
    Tap(Camera::Main()->WorldToScreen(Vec2(Find("Pump")->position()) + Vec2(0, 2)));
    StepSeconds(1);
  }
  // Positions count from the nearest lane, 0, to the farthest, 2; at() throws on anything else.
  static float Lane(int position) {
    return Find(std::vector{"SailNear", "SailMiddle", "SailFar"}.at(position))->position().y;
  }
  static float Progress() { return Find<Image>("Fill")->fill(); }
};

TEST_F(SeaBattleTest, TheShipChangesOneLaneAtATimeByTouchWhenEasyAndBySwipeWhenHard) {
  struct Steer {
    int mode;
    bool swipe;
    float rise;  ///< Of the touch over the ship, or of the swipe.
    int lane;
    bool sound;
  };
  // Each row starts the scene again, so the ship is back in lane 1. In mode 1 a touch 2 above
  // leads to lane 2, while a swipe of 3 leaves the ship in lane 1, because its press at 0.5 counts
  // as a touch at the ship's own height, as in the third row. In mode 0 only the swipes steer, and
  // a tap makes no sound.
  const std::vector<Steer> steers{
      {1, false, 2, 2, true}, {1, false, -1.5F, 0, true}, {1, false, 0.5F, 1, true},  // Within reach of its height.
      {1, true, 3, 1, true},  {0, true, 3, 2, true},      {0, true, -3, 0, true},    {0, false, 2, 1, false},
  };
  for (const Steer& steer : steers) {
    SCOPED_TRACE(testing::Message() << "mode " << steer.mode << ", rise " << steer.rise);
    BeginOnAnEmptySea(steer.mode);
    // Counted before the gesture, so that the check below is about this row's sound alone.
    const int sounds = Heard("Zvyk_zaleta");
    steer.swipe ? Swipe(steer.rise) : Tap(Above(steer.rise));
    StepSeconds(1.6);
    EXPECT_EQ(Ship()->Position(), steer.lane);
    EXPECT_NEAR(Ship()->object().position().y, Lane(steer.lane), 0.01);
    EXPECT_EQ(Heard("Zvyk_zaleta"), sounds + (steer.sound ? 1 : 0));
  }
}

TEST_F(SeaBattleTest, AtTheEdgeTheShipStaysAndGoingUpItPassesBehindOnlyOnceItIsThere) {
  BeginOnAnEmptySea(0);
  const auto layer = [] { return Find<SpriteRenderer>("Ship/Hull/body/hull")->sortingLayer; };
  // From the middle lane up to the far one. The crossing is still under way after 1 s and over
  // after 1.6 s, and the hull changes its layer between the two.
  Swipe(3);
  StepSeconds(1);
  EXPECT_EQ(layer(), SortingLayer::Tumka) << "still the middle lane's";
  StepSeconds(0.6);
  EXPECT_EQ(layer(), SortingLayer::Default);
  // The ship is already in the farthest lane, so this swipe must leave it at position 2.
  Swipe(3);
  StepSeconds(1.6);
  EXPECT_EQ(Ship()->Position(), 2);
  Swipe(-3);
  StepSeconds(0.1);
  EXPECT_EQ(layer(), SortingLayer::Tumka) << "at once on the way down";
}

TEST_F(SeaBattleTest, GoldRaisesTheHeapAtTheFirstThirdAndFifthAndAPhraseFollowsAtMostOnceInFourSeconds) {
  BeginOnAnEmptySea();
  const Handle<Object> heap = Find("Heap");
  const float start = heap->localPosition().y;
  // Expected height after each coin: the first gives 1.2, the second changes nothing, the third
  // gives 1.9 and the fifth 2.6.
  const std::vector<float> heights{1.2F, 1.2F, 1.9F, 1.9F, 2.6F, 2.6F};
  for (std::size_t gold = 0; gold < heights.size(); ++gold) {
    const Handle<Object> coin = Send("Coin");
    StepSeconds(0.5);
    EXPECT_FALSE(coin->active());
    EXPECT_FLOAT_EQ(heap->localPosition().y, heights[gold]) << gold + 1;
  }
  EXPECT_GT(heights[0], start);
  // Six coins at 0.5 s each take 3 s, less than the four seconds between phrases, so just one of
  // the three phrases may have been heard.
  EXPECT_EQ(Heard("tb-79") + Heard("tb-80") + Heard("tb-81"), 1);
  EXPECT_EQ(Ship()->Gold(), 6);
}

TEST_F(SeaBattleTest, TheThirdHitTakesTheGameBelowWhereWithoutStrokesTheWaterStaysFull) {
  BeginOnAnEmptySea();
  StepSeconds(1);
  const float before = Progress();
  Hit(2);
  EXPECT_FALSE(Game()->IsPause());
  Hit(1);
  EXPECT_TRUE(Game()->IsPause());
  // The pause begins with the third hit itself, but the pump is ready only later, so the two are
  // checked apart.
  ASSERT_TRUE(StepUntil([] { return Game()->Pumping(); }, 5));
  EXPECT_FALSE(Find("Lanes")->active());
  // Half a minute without a stroke: the water must stop at its full level of -3.98 instead of
  // rising on.
  StepSeconds(30);
  EXPECT_FLOAT_EQ(Game()->Water(), -3.98F);
  EXPECT_TRUE(Game()->HoleOpen());
  EXPECT_NEAR(Progress(), before, 0.03) << "the bar waits below deck";
  EXPECT_GT(Heard("tb-56"), 3);
}

TEST_F(SeaBattleTest, FourBagsPlugTheHoleAndTheLanesComeBackWithOnlyWhatThePauseHid) {
  BeginOnAnEmptySea();
  // The coin lies on the ship and is picked up during the hits; the two crates are far enough
  // ahead to be still afloat when the pause hides the lanes.
  const Handle<Object> taken = Send("Coin"), coming = Send("Crate", 9), cleared = Send("Crate", 12);
  Hit(3);
  ASSERT_TRUE(StepUntil([] { return Game()->Pumping(); }, 5));
  cleared->Destroy();  // What the pause hid may be gone by the time it ends.

  Stroke();
  // One stroke takes 14.25 / 60 = 0.2375 off the level and the leak gives back 0.1425 within the
  // second, so -3.98 becomes -4.075.
  EXPECT_NEAR(Game()->Water(), -3.98F - 14.25F / 60 + 0.1425F, 0.01);
  for (int stroke = 1; stroke < 4; ++stroke) Stroke();
  EXPECT_EQ(Heard("throw_bag"), 4);
  EXPECT_TRUE(Game()->HoleOpen());
  // The fourth bag has been thrown, but the hole counts as closed only after one more stroke,
  // which throws no bag.
  Stroke();
  EXPECT_FALSE(Game()->HoleOpen());
  EXPECT_EQ(Heard("throw_bag"), 4);

  // With the hole closed, further strokes empty the ship; the cap of 20 ends the loop even if
  // pumping never does.
  for (int stroke = 0; stroke < 20 && Game()->Pumping(); ++stroke) Stroke();
  ASSERT_TRUE(StepUntil([] { return !Game()->IsPause(); }, 15));
  EXPECT_TRUE(Find("Lanes")->active());
  EXPECT_FALSE(taken->active());
  // Only the crate sent 9 ahead may be afloat: the coin was taken, the other crate destroyed, and
  // the three that hit must not come back.
  EXPECT_EQ(std::ranges::count_if(Find("Things")->Children(), [](const auto& thing) { return thing->active(); }), 1);
  EXPECT_TRUE(coming->active());
  EXPECT_EQ(Logged("a handle to Object that is gone"), 0);
  for (const char* buoy : {"Buoy1", "Buoy2", "Buoy3"}) EXPECT_TRUE(Find(buoy)->active());

  const float resumed = Progress();
  StepSeconds(3);
  EXPECT_GT(Progress(), resumed);
  Hit(3);
  ASSERT_TRUE(StepUntil([] { return Game()->Pumping(); }, 5));
  EXPECT_TRUE(Game()->HoleOpen()) << "a second time round, four bags again";
}

TEST_F(SeaBattleTest, AFullBarSailsOnToTheLake) {
  // An empty scene stands in for the story, so arriving there needs none of its content.
  WriteContent("scenes/Scene53.yaml", "objects: {}");
  Begin(1, "{Director: {mini_game13.GameController: {durationOfTheGame: 4}}}");
  ASSERT_TRUE(PlayUntilScene("Scene53", 10));
}

TEST_F(SeaBattleTest, ThePumpIsEasyToTouchOnEveryScreen) {
  for (const Pixels& screen : kEveryShape) {
    SCOPED_TRACE(screen.x);
    StartAt("mini_game13", [&] { Screen::Resize(screen); });
    // Swapping the two halves by hand shows the pump without playing through three hits on each
    // screen.
    Find("Lanes")->SetActive(false);
    World::Find("Below", Inactive::Include)->SetActive(true);
    for (const char* thing : {"Pump", "Bosun", "Helmsman", "CabinBoy", "TumkaBelow"}) ExpectWholeInView(Find(thing));
    ExpectEasyToTouch(Find("Pump"));
    ExpectWithinReach(Find("Pump"));
    ExpectClearOfThePauseButton(Find("Pump"));
  }
}

}  // namespace
