/*
 * Plays the packing game, in which six things go into three bags, by a tap in easy mode and by a
 * drag onto the right bag in hard mode. Begin loads the scene with a chosen difficulty and
 * optional changes to its objects, and returns once the first turn has begun. The touch helpers
 * then let 1.5 s pass, so that a thing has arrived or gone home before its state is read. Reaching
 * Scene98 is the sign that the game has ended.
 */
#include "engine/device/Store.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/minigames/action/packing/Minigame24Controller.h"
#include "game/toolkit/Karvel/Talker.h"
#include "tests/support/GameTest.h"

namespace {

constexpr std::array kThings{"Dress", "Ball", "Sword", "Hat", "Bucket", "Popgun"};

class PackingTest : public GameTest {
 protected:
  /// Until the first turn begins, with `mode` stored, or none at all. `changes` are laid over the scene's objects.
  void Begin(std::optional<int> mode, const std::string& changes = "") {
    // An empty Scene98 is written before the start, so the jump at the end of the game has
    // somewhere to land without loading anything more.
    WriteContent("scenes/Scene98.yaml", "objects: {}");
    StartWith("{use: scenes/minigames/mini_game24, objects: {" + changes + "}}", [mode] {
      // With no mode the key is left unwritten, which lets a test check what the game does when no
      // difficulty is stored.
      if (mode) Store::Set("LVLMode", *mode);
    });
    ASSERT_TRUE(StepUntil(
        [this] { return Heard("am-135") || Heard("am-136") || (Heard("am-134") && !Talker::instance()->isTalkingNow); },
        20));
  }
  static Vec2 At(const std::string& name) {
    // Aims at the middle of the collider rather than at the object's position, so the touch lands
    // even where the shape sits off centre.
    return Camera::Main()->WorldToScreen(Find(name)->Get<Collider>()->Bounds().centre());
  }
  void TapOn(const std::string& name) {
    Tap(At(name));
    StepSeconds(1.5);
  }
  void Carry(const std::string& thing, const std::string& to) {
    Press(At(thing));
    DragTo(At(to), 40);
    Release();
    StepSeconds(1.5);
  }
  static Handle<DragGame_Child> Thing(const std::string& name) { return Find<DragGame_Child>(name); }
  static bool Home(const std::string& name) {
    // Both places are local to the parent, so this fits a thing that still hangs where it started;
    // packing moves it under a bag. The tolerance is 0.06 units.
    return glm::distance(Vec2(Find(name)->localPosition()), Thing(name)->defaultPosition) < 0.06F;
  }
  static Handle<Minigame24Controller> Game() { return Minigame24Controller::Instance(); }
};

TEST_F(PackingTest, EasyTouchesSendEachThingToItsBagAndSixEndTheGame) {
  for (const std::optional<int> mode : {std::optional<int>(1), std::optional<int>()}) {
    SCOPED_TRACE(mode ? "easy" : "no difficulty stored");
    Begin(mode);
    EXPECT_EQ(Heard("am-135"), 1);
    TapOn("Dress");
    EXPECT_TRUE(Thing("Dress")->placed);
    EXPECT_EQ(Find("Dress")->parent(), Find("Suitcase"));
    EXPECT_NEAR(Find("Dress")->position().y, Find("Suitcase")->position().y, 0.05);
    EXPECT_EQ(Game()->TurnsDone(), 1);
    // The loop starts at 1 because the dress, first in the list, has already been packed.
    for (std::size_t thing = 1; thing < kThings.size(); ++thing) TapOn(kThings.at(thing));
    ASSERT_TRUE(PlayUntilScene("Scene98", 15));
    EXPECT_EQ(Heard("am-133_game"), 1);
  }
}

TEST_F(PackingTest, TwoThingsArrivingTogetherEndTwoTurns) {
  Begin(1, "Hat: {at: [-3.2, 1.95]}");  // Lying on the dress, so that one touch sends both the same way.
  TapOn("Dress");
  EXPECT_TRUE(Thing("Hat")->placed);
  // A single tap has packed both things, and each arrival must count as its own turn; otherwise
  // the four taps below would not bring the count to six.
  EXPECT_EQ(Game()->TurnsDone(), 2);
  for (const char* thing : {"Ball", "Sword", "Bucket", "Popgun"}) TapOn(thing);
  ASSERT_TRUE(PlayUntilScene("Scene98", 15));
}

TEST_F(PackingTest, AThingWithoutABagStaysWhereItLiesAndIsNeverHinted) {
  for (const int mode : {1, 0}) {
    SCOPED_TRACE(mode);
    // The value 9 belongs to none of the three bags, so the dress has nowhere to go in either
    // mode.
    Begin(mode, "Dress: {DragGame_Child: {objValue: 9}}");
    TapOn("Dress");
    EXPECT_FALSE(Thing("Dress")->placed);
    EXPECT_TRUE(Home("Dress"));
    EXPECT_FALSE(Game()->Hinting());
    ASSERT_TRUE(StepUntil([] { return Game()->Hinting(); }, 11));
    // The hint skips the dress and picks the ball. Easy mode shows it by a pulse in size, read
    // after 0.25 s when it is off its default; hard mode shows it by the hand beside the ball.
    if (mode == 1) {
      StepSeconds(0.25);
      EXPECT_NE(Find("Ball")->localScale().x, Thing("Ball")->size_Default) << "the ball pulses";
      EXPECT_FLOAT_EQ(Find("Dress")->localScale().x, Thing("Dress")->size_Default);
    } else {
      EXPECT_LT(glm::distance(Vec2(Find("Hand")->position()), Vec2(Find("Ball")->position())), 0.3F);
    }
  }
}

TEST_F(PackingTest, HardDragsGoBackUnlessDroppedOnTheirOwnBag) {
  Begin(0);
  EXPECT_EQ(Heard("am-136"), 1);
  int wrong = 0;
  // Counts only drops on a wrong bag: the suitcase raises it to 1, and the later drop above Mary,
  // where there is no bag, leaves it there.
  DragGame::OnDropWrongNoPar().Add([&wrong] { ++wrong; });
  Carry("Ball", "Suitcase");
  EXPECT_EQ(wrong, 1);
  EXPECT_TRUE(Home("Ball"));
  Tap(At("Ball"));
  StepSeconds(1.5);
  EXPECT_FALSE(Thing("Ball")->placed) << "a touch is not a drag";
  Press(At("Ball"));
  DragTo(Camera::Main()->WorldToScreen(Vec2(Find("Mary")->position()) + Vec2(0, 1.5F)), 40);
  Release();
  StepSeconds(1.5);
  EXPECT_EQ(wrong, 1) << "no bag, no complaint";
  EXPECT_TRUE(Home("Ball"));
  EXPECT_EQ(Game()->TurnsDone(), 0);
  Carry("Ball", "BeachBag");
  EXPECT_TRUE(Thing("Ball")->placed);
  EXPECT_EQ(Game()->TurnsDone(), 1);
  for (const char* thing : {"Dress", "Sword", "Hat", "Bucket", "Popgun"}) {
    // The bag follows from the thing's objValue: 1 is the suitcase, 2 the beach bag, and the one
    // value left among these things is the pirate chest.
    Carry(thing, Thing(thing)->objValue == 1 ? "Suitcase" : Thing(thing)->objValue == 2 ? "BeachBag" : "PirateChest");
  }
  ASSERT_TRUE(PlayUntilScene("Scene98", 15));
}

TEST_F(PackingTest, TheHintComesAfterTenQuietSecondsAndGoesAtTheNextPickUp) {
  Begin(0);
  // The two checks, at 9.5 s and 10.5 s, enclose the ten-second limit without depending on the
  // exact frame.
  StepSeconds(9.5);
  EXPECT_FALSE(Game()->Hinting());
  StepSeconds(1);
  ASSERT_TRUE(Game()->Hinting());
  Press(At("Dress"));
  // The finger is still down here, so the hint must vanish at the pick-up itself and not wait for
  // the release.
  Step(2);
  EXPECT_EQ(Thing("Dress")->currentState, DragGame_Child_State::drag);
  EXPECT_FALSE(Game()->Hinting());
  Release();
}

TEST_F(PackingTest, ADifficultyThatIsNeitherIsNotStoredAndTheGameIsTheEasyOne) {
  // The value 2 is outside the allowed range of 0 to 1, so the store logs it and keeps nothing;
  // the game then starts as it does with no difficulty stored.
  Begin(2);
  EXPECT_EQ(Logged("Not storing 2 under \"LVLMode\": not a whole number from 0 to 1"), 1);
  EXPECT_EQ(Heard("am-135"), 1);
}

TEST_F(PackingTest, ThingsAndBagsAreEasyToTouchOnEveryScreen) {
  for (const Pixels& screen : {Pixels(960, 720), Pixels(1280, 720), Pixels(1680, 720)}) {
    SCOPED_TRACE(screen.x);
    StartAt("mini_game24", [&] { Screen::Resize(screen); });
    std::vector<Handle<Object>> things;
    for (const char* thing :
         {"Dress", "Ball", "Sword", "Hat", "Bucket", "Popgun", "Suitcase", "BeachBag", "PirateChest"}) {
      things.push_back(Find(thing));
    }
    // The room is measured over things and bags together before any one is checked, since a
    // thing's nearest neighbour may be a bag.
    const float room = RoomBetween(things);  // The shelves hang close over the bags.
    for (const Handle<Object>& thing : things) {
      ExpectEasyToTouch(thing, room);
      ExpectWithinReach(thing);
      ExpectClearOfThePauseButton(thing);
    }
    ExpectWholeInView(Find("Mary"));
    ExpectWhollyInOrOutOfView(Find("globe"));
  }
}

}  // namespace
