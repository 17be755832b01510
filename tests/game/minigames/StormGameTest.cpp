/*
 * Plays the mini_game15 scene, where fires and other damage cost health and the bosun is sent to
 * mend them. BeginCalm switches off the scene's own sources of damage, so health changes only by
 * what a test does. The tests then start fires through the ship, send the bosun by dragging or
 * tapping the icon, and read the result from curHealth, the Reload bar and the two pools of
 * damage. Mode 0 is played by dragging the icon onto the damage, mode 1 by tapping it.
 */
#include "engine/core/Time.h"
#include "engine/device/Store.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/World.h"
#include "framework/audio/AudioController.h"
#include "game/minigames/action/storm/MiniGame15Controller.h"
#include "game/minigames/action/storm/ShipController.h"
#include "tests/support/GameTest.h"

namespace {

using minigame15::MiniGame15Controller;
using minigame15::ShipController;

class StormGameTest : public GameTest {
 protected:
  /// The storm with no weather of its own, so that the test alone does the damage.
  void BeginCalm(int mode) {
    StartAt("mini_game15", [mode] { Store::Set("LVLMode", mode); });
    // Clouds, junk and the ship's routines are stopped before the waits below; otherwise damage
    // could come in while the screen clears.
    Find("StormClouds")->SetActive(false);
    Find("Junk")->SetActive(false);
    Ship()->StopRoutines();
    WaitForClearScreen();
    // A full bar means that the bosun can be sent, so no test begins while he is still getting
    // ready.
    ASSERT_TRUE(StepUntil([] { return Bar() == 1; }, 4));
  }

  static Handle<ShipController> Ship() { return World::Find<ShipController>(); }
  static Handle<MiniGame15Controller> Game() { return MiniGame15Controller::instance(); }
  // Looks among inactive objects too, since a damage that has not happened or has been mended is
  // switched off.
  static Handle<Object> Part(const std::string& name) { return World::Find(name, Inactive::Include); }
  static float Bar() { return Find<Slider>("Reload")->share(); }
  void Carry(Handle<Object> to) {
    Press(MiddleOf("Icon"));
    DragTo(MiddleOf(to), 20);
    Release();
  }
  // Ends at the first moment when none of the three sounds is playing, so an announcement and its
  // tip are waited out together only if one follows the other without a gap.
  void SayOut() {
    ASSERT_TRUE(StepUntil(
        [] {
          return !AudioController::IsSoundPlaying("tb-91") && !AudioController::IsSoundPlaying("tb-92") &&
                 !AudioController::IsSoundPlaying("tb-90");
        },
        12));
  }
};

TEST_F(StormGameTest, EachOfTheFirstThreeAnnouncementsHasOneTipAndTheFirstEndsTheStormForGood) {
  BeginCalm(0);
  Ship()->StartFireBurns(0);
  // A fire that burns already costs nothing more, so health is 90 and not 80 after the two calls.
  Ship()->StartFireBurns(0);  // Burning already.
  EXPECT_EQ(Game()->curHealth, 90);
  Ship()->StartFireBurns(4);  // While she speaks: it costs health, and she says nothing of it.
  EXPECT_EQ(Game()->curHealth, 80);
  SayOut();
  // The whole list is compared: one announcement and one tip after the storm also proves that the
  // second fire went unannounced.
  EXPECT_EQ(heard, (std::vector<std::string>{"storm", "tb-92", "tb-90"}));
  EXPECT_FALSE(AudioController::IsSoundPlaying("storm"));

  // The fire's announcement was the first, so these are the second, third and fourth. Only two of
  // them still bring a tip, which makes 1 + 2 = 3 of tb-90.
  for (int phrase = 0; phrase < 3; ++phrase) {
    Game()->SayPhrase(Sound("tb-91"));
    SayOut();
  }
  EXPECT_EQ(Heard("tb-91"), 3);
  EXPECT_EQ(Heard("tb-90"), 3);
  EXPECT_EQ(Heard("storm"), 1) << "it does not start again";
}

TEST_F(StormGameTest, AHardDropMendsOnlyWhatIsBrokenAndHealthStaysWithinTheBar) {
  BeginCalm(0);
  const Handle<Object> fire = Part("Fire0");
  Ship()->StartFireBurns(0);
  // The fire burns elsewhere on the ship; a drop on the hull itself must neither mend it nor use
  // up the bosun's readiness.
  Carry(Find("ShipHolder/Ship"));
  StepSeconds(3);
  EXPECT_EQ(Game()->curHealth, 90) << "the ship's own hull is no damage";
  EXPECT_EQ(Bar(), 1) << "and the bosun stays ready";

  // A mend gives back 10, so from 95 the sum would be 105; the expected 100 shows that health
  // stops at the top of the bar.
  Game()->curHealth = 95;
  Carry(fire);
  // While the bosun works, the damage is in the repair pool; once mended it must be in neither
  // pool.
  EXPECT_EQ(Ship()->PoolRepairObjects(), std::vector{fire});
  EXPECT_LT(Bar(), 1);
  ASSERT_TRUE(StepUntil([&] { return !fire->active(); }, 3));
  EXPECT_EQ(Game()->curHealth, 100);
  EXPECT_TRUE(Ship()->PoolRepairObjects().empty());
  EXPECT_TRUE(Ship()->PoolCrashObjects().empty());
}

TEST_F(StormGameTest, AnEasyTapSendsTheBosunOnlyWhenSomethingIsBrokenAndOnlyOnce) {
  BeginCalm(1);
  Tap(MiddleOf("Icon"));
  StepSeconds(0.5);
  EXPECT_EQ(Bar(), 1) << "with nothing to mend he stays ready";

  Ship()->StartFireBurns(0);
  Ship()->StartFireBurns(3);
  // Two fires burn, and the second tap comes one step after the first, while the bosun is busy. It
  // must not move the other fire into the repair pool.
  Tap(MiddleOf("Icon"));
  Step();
  Tap(MiddleOf("Icon"));
  StepSeconds(1);
  EXPECT_EQ(Ship()->PoolRepairObjects().size(), 1);
  EXPECT_EQ(Ship()->PoolCrashObjects().size(), 1);
  ASSERT_TRUE(StepUntil([] { return Ship()->PoolRepairObjects().empty(); }, 3));
  // Two fires take 100 down to 80, and the one mend brings it back to 90.
  EXPECT_EQ(Game()->curHealth, 90);
}

TEST_F(StormGameTest, SinkingInTheLastSecondsEndsTheGameOnce) {
  BeginCalm(0);
  Game()->curHealth = 10;
  // Waits until the storm is nearly over, so that sinking and the end of the time fall close
  // together.
  ASSERT_TRUE(StepUntil([] { return Time::Now() > 59.5; }, 70));
  Game()->SubmitHealth();
  ASSERT_TRUE(PlayUntilScene("mini_game15", 10));
  EXPECT_EQ(Heard("tb-88"), 1);
  // Sinking starts the same scene again; the way on to Scene60 must not be taken as well.
  EXPECT_EQ(std::ranges::count(visited, "Scene60"), 0);
}

TEST_F(StormGameTest, TheBadgeAndEveryDamageAreEasyToTouchOnEveryScreen) {
  // A fire may burn on a torn sail, and a drop there mends what is drawn on top, so each kind is held on its own.
  const std::vector<std::vector<std::string>> kinds{{"TornMizzen", "TornMain", "TornFore", "TornJib"},
                                                    {"Hole0", "Hole1", "Hole2"},
                                                    {"Fire0", "Fire1", "Fire2", "Fire3", "Fire4", "Fire5", "Fire6"}};
  // The seven lanterns hang a tenth of the height apart along the rail, and their flames nearly touch.
  constexpr float kLanternsApart = 0.02F;
  for (const Pixels& screen : kEveryShape) {
    SCOPED_TRACE(screen.x);
    StartAt("mini_game15", [&] { Screen::Resize(screen); });
    // A drop on the ship's own hit area, which meets the junk, goes on to the damage beneath.
    Find<Collider>("ShipHolder/Ship")->SetEnabled(false);
    for (const std::vector<std::string>& kind : kinds) {
      std::vector<Handle<Object>> parts;
      for (const std::string& name : kind) {
        Part(name)->SetActive(true);
        parts.push_back(Part(name));
      }
      StepSeconds(1);
      // Parts of a kind lie close together, so the room between neighbours sets how much reach
      // each can be asked to have.
      const float room = RoomBetween(parts, kLanternsApart);
      for (const Handle<Object>& part : parts) {
        ExpectEasyToTouch(part, room);
        ExpectWithinReach(part);
        ExpectClearOfThePauseButton(part);
        // Switched off again after its checks, so that the next kind is measured with nothing of
        // this one on the ship.
        part->SetActive(false);
      }
    }
    Find<Collider>("ShipHolder/Ship")->SetEnabled(true);
    ExpectEasyToTouch(Find("Icon"));
    ExpectWithinReach(Find("Icon"));
  }
}

}  // namespace
