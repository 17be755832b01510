/*
 * Plays the mini_game22 scene, where a button frightens ships into dropping treasures that are
 * picked up by touch. The fixture holds back the scene's own targets and ships, and a test sends
 * copies of patterns to set distances from Tumka's ship. Boo and PickUp each include the time
 * their effect needs, and Treasures lists what is afloat at that moment. The lanes and the pump
 * work as a pair here too: the third crate hides the lanes' things, and pumping brings them back.
 */
#include "engine/core/Time.h"
#include "engine/device/Store.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/minigames/action/lanes/ShipController.h"
#include "game/minigames/action/treasure_ship/GameController22.h"
#include "tests/support/GameTest.h"

namespace {

using Lanes::ShipController;
using TreasureShip::GameController22;

class TreasureShipTest : public GameTest {
 protected:
  /// Until the lanes are open, on a sea kept clear of all but what a test sends.
  void Begin(int mode = 1, const std::string& changes = "") {
    // The changes are pasted in right behind the Generator's entry, so a text that isn't empty has
    // to begin with a comma.
    StartWith(
        "{use: scenes/minigames/mini_game22, objects: {Generator: {TargetGenerator: {wait: [1000, 1000], "
        "shipWait: [1000, 1000]}}" +
            changes + "}}",
        [mode] { Store::Set("LVLMode", mode); });
    ASSERT_TRUE(StepUntil([] { return World::Find("Generator") != nullptr; }, 20));
  }

  static Handle<GameController22> Game() { return GameController22::Instance(); }
  static Handle<ShipController> Ship() { return ShipController::Instance(); }
  /// A copy of a pattern, that far ahead of Tumka's ship in its lane; it stays where it is put.
  Handle<Object> Send(const std::string& pattern, float ahead) {
    const Handle<Object> thing = World::Find("Patterns/" + pattern, Inactive::Include)->Clone(World::Find("Things"));
    thing->SetPosition(Ship()->object().position() + Vec3(ahead, 0, 0));
    thing->SetActive(true);
    Step(1);
    return thing;
  }
  // The 2.2 s cover both the drop of the treasures and the refilling of the button, so one Boo can
  // directly follow another.
  void Boo() {
    Tap(Camera::Main()->WorldToScreen(Vec2(Find("BooButton")->position())));
    StepSeconds(2.2);
  }
  // Being active leaves out treasures already picked up, and hanging under Things leaves out those
  // that belong to the patterns.
  static std::vector<Handle<Object>> Treasures() {
    std::vector<Handle<Object>> all;
    for (const Handle<Object>& thing : World::FindTagged("treasure")) {
      if (thing->active() && thing->parent() == World::Find("Things")) all.push_back(thing);
    }
    return all;
  }
  // Aims at the middle of the collider as it is now, and not at the object's position, which may
  // lie elsewhere.
  void PickUp(const Handle<Object>& treasure) {
    Tap(Camera::Main()->WorldToScreen(treasure->Get<Collider>()->Bounds().centre()));
    StepSeconds(0.6);
  }
  static std::string Count() { return Find<Text>("Count")->text; }
};

TEST_F(TreasureShipTest, ABooFrightensEveryShipInReachAndTheFirstTwoThatWorkAreExplained) {
  Begin();
  // With no ship about, the boo is heard but explains nothing, and it does not use up one of the
  // two explanations.
  Boo();
  EXPECT_EQ(Heard("frighten_ship1") + Heard("frighten_ship2") + Heard("frighten_ship3"), 1);
  EXPECT_TRUE(Treasures().empty()) << "no ship in reach";
  EXPECT_EQ(Heard("tb-115"), 0);

  // Ships 2 ahead and 3 behind are in reach, the one 9 ahead is not, so a single boo yields two
  // treasures.
  Send("Brig", 2);
  Send("Sloop", -3);
  Send("Brig", 9);
  Boo();
  EXPECT_EQ(Treasures().size(), 2U) << "the far ship keeps its treasure";
  EXPECT_EQ(Heard("tb-115"), 1) << "once for the two";
  // Leaves time for the explanation to end before the next boo, which is to bring the second one.
  StepSeconds(6);
  Boo();
  EXPECT_EQ(Treasures().size(), 4U) << "a ship frightened twice drops two";
  EXPECT_EQ(Heard("tb-115"), 2);
  StepSeconds(6);
  Boo();
  EXPECT_EQ(Heard("tb-115"), 2) << "later boos are not explained";
}

TEST_F(TreasureShipTest, TheButtonIgnoresPressesUntilItHasFilledAgain) {
  Begin();
  Send("Brig", 2);
  // Tapped directly, because Boo would wait until the button is full again. One second later it is
  // still filling, so the next boo is lost and only one treasure is afloat.
  Tap(Camera::Main()->WorldToScreen(Vec2(Find("BooButton")->position())));
  StepSeconds(1);
  Boo();
  EXPECT_EQ(Treasures().size(), 1U);
  // The lost boo has waited 2.2 s, which makes 3.2 s since the first tap, so this one works.
  Boo();
  EXPECT_EQ(Treasures().size(), 2U);
}

TEST_F(TreasureShipTest, ATreasureCountsOnceRaisesTheHeapAtTheFirstThirdAndFifthAndNeverSteers) {
  Begin();
  const Handle<Object> heap = Find("Heap");
  // Expected height after each treasure: a step up at the first, third and fifth, none at the
  // second and fourth.
  const std::vector<float> heights{1.2F, 1.2F, 1.9F, 1.9F, 2.6F};
  Send("Brig", 1);
  for (std::size_t treasure = 0; treasure < heights.size(); ++treasure) {
    Boo();
    // The treasure of the round before has been picked up, so just the new one may be left; if
    // there were more, front() might be the wrong one.
    ASSERT_EQ(Treasures().size(), 1U);
    const Handle<Object> dropped = Treasures().front();
    PickUp(dropped);
    // The same spot is touched again to show that a treasure already taken adds nothing to the
    // count.
    PickUp(dropped);
    EXPECT_EQ(Count(), std::to_string(treasure + 1));
    EXPECT_FLOAT_EQ(heap->localPosition().y, heights[treasure]) << treasure + 1;
    EXPECT_FALSE(dropped->active());
  }
  // The game runs in mode 1, where a touch above or below the ship would steer it out of the
  // middle lane.
  EXPECT_EQ(Ship()->Position(), 1) << "touches on treasures do not steer, though they lie above or below the ship";
  EXPECT_EQ(Game()->Treasures(), 5);
}

TEST_F(TreasureShipTest, GoldMetOnlySinksWhereTreasuresCount) {
  Begin();
  const Handle<Object> coin = Send("Coin", 0);
  // The coin is put on the ship. It goes away as in the lanes, but without the gold's sound and
  // without adding to the count.
  StepSeconds(0.5);
  EXPECT_FALSE(coin->active());
  EXPECT_EQ(Heard("gold"), 0);
  EXPECT_EQ(Count(), "0");
}

TEST_F(TreasureShipTest, PumpingHidesTheButtonAndTheHaulAndTheLanesComeBackWithOnlyWhatThePauseHid) {
  Begin();
  Send("Brig", 1.5F);
  Boo();
  Boo();
  ASSERT_EQ(Treasures().size(), 2U);
  // One of the two treasures is picked up before the pause and the other left afloat, so that both
  // ways back can be told apart.
  const Handle<Object> taken = Treasures().front(), afloat = Treasures().back();
  PickUp(taken);
  // Two seconds lie between the crates, and the third of them starts the pause.
  for (int hit = 0; hit < 3; ++hit) {
    Send("Crate", 0);
    StepSeconds(2);
  }
  ASSERT_TRUE(StepUntil([] { return Game()->Pumping(); }, 5));
  // Some channel must hold this clip with its loop on; a sound played once would not last through
  // the pumping.
  EXPECT_TRUE(std::ranges::any_of(sound.channels, [](const SoundChannel& channel) {
    return channel.clip->name() == "worrying_when_damage" && channel.loop;
  })) << "the worry goes on while the ship fills";
  EXPECT_FALSE(World::Find("BooButton", Inactive::Include)->active());
  EXPECT_FALSE(World::Find("Haul", Inactive::Include)->active());

  // Has no cap of its own: it relies on the strokes to bring the pumping to an end.
  while (Game()->Pumping()) {
    Tap(Camera::Main()->WorldToScreen(Vec2(Find("Pump")->position()) + Vec2(0, 2)));
    StepSeconds(1);
  }
  ASSERT_TRUE(StepUntil([] { return !Game()->IsPause(); }, 15));
  EXPECT_TRUE(Find("BooButton")->active());
  EXPECT_TRUE(Find("Haul")->active());
  EXPECT_FALSE(taken->active()) << "a treasure picked up stays picked up";
  EXPECT_TRUE(afloat->active());
  EXPECT_EQ(Count(), "1");
}

// Two waits of 1.7 to 2 s each part two targets.
TEST_F(TreasureShipTest, TargetsComeTwoWaitsApart) {
  // Only the ships are held back here; the targets keep the scene's own wait, which is what is
  // measured.
  StartWith("{use: scenes/minigames/mini_game22, objects: {Generator: {TargetGenerator: {shipWait: [1000, 1000]}}}}");
  std::vector<double> arrivals;
  std::vector<Handle<Object>> seen;
  while (arrivals.size() < 6 && Time::Now() < 120) {
    Step();
    for (const Handle<Object>& thing : Find("Things")->Children()) {
      // Things already noted stay in `seen`, so each one gives a single arrival time however long
      // it floats.
      if (std::ranges::find(seen, thing) != seen.end()) continue;
      seen.push_back(thing);
      arrivals.push_back(Time::Now());
    }
  }
  ASSERT_EQ(arrivals.size(), 6U);
  for (std::size_t next = 1; next < arrivals.size(); ++next) {
    // Two waits make 2 * 1.7 = 3.4 s at least and 2 * 2 = 4 s at most. Arrivals are noticed only
    // at the end of a step, hence one step of slack on either side.
    EXPECT_GE(arrivals[next] - arrivals[next - 1], 3.4 - Time::kStep);
    EXPECT_LE(arrivals[next] - arrivals[next - 1], 4 + Time::kStep);
  }
}

TEST_F(TreasureShipTest, AFullBarSailsOnToTheStory) {
  WriteContent("scenes/Scene87.yaml", "objects: {}");
  // The bar is shortened to 4 so that it fills within the limit below; the leading comma joins the
  // entry to the Generator's.
  Begin(0, ", Director: {mini_game22.GameController22: {durationOfTheGame: 4}}");
  ASSERT_TRUE(PlayUntilScene("Scene87", 12));
  EXPECT_EQ(Heard("tb-113"), 1);
  EXPECT_EQ(Heard("tb-77") + Heard("tb-78"), 0) << "no steering lesson here";
}

TEST_F(TreasureShipTest, TheButtonAndTheTreasuresAreEasyToTouchOnEveryScreen) {
  // The same height at three widths, with shapes of 4:3, 16:9 and 21:9.
  for (const Pixels& screen : {Pixels(960, 720), Pixels(1280, 720), Pixels(1680, 720)}) {
    SCOPED_TRACE(screen.x);
    StartAt("mini_game22", [&] { Screen::Resize(screen); });
    const Handle<Object> button = Find("BooButton");
    ExpectEasyToTouch(button);
    ExpectWithinReach(button);
    ExpectClearOfThePauseButton(button);
    ExpectWholeInView(button);
    const Handle<Object> treasure = World::Find("Patterns/Chest", Inactive::Include)->Clone(World::Find("Things"));
    treasure->SetLocalScale(Vec3(0.7F, 0.7F, 1));  // The size of the farthest lane's.
    treasure->SetPosition(Vec3(0, 0.6F, 0));
    treasure->SetActive(true);
    ExpectEasyToTouch(treasure);
  }
}

}  // namespace
