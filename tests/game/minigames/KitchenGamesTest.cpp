/*
 * Plays the kitchen scenes through taps, drags and random hammering at screen points, then checks
 * the stage reached, the sounds heard and the scenes visited. Some tests let a scene's own script
 * run from its start; others cancel that script and set the stage by hand, so that one station can
 * be tried alone. Two tests lay extra objects over the soup scene to try parts in a setting of
 * their own. The layout tests move the camera to each station on every screen shape and check what
 * is in reach or in view.
 */
#include <random>

#include "engine/device/Store.h"
#include "engine/graphics/Screen.h"
#include "game/minigames/kitchen/apple_pie/ApplePart.h"
#include "game/minigames/kitchen/apple_pie/MoveObjects.h"
#include "game/minigames/kitchen/apple_pie/PeelApples.h"
#include "game/minigames/kitchen/soup/Basket.h"
#include "game/minigames/kitchen/soup/MiniGame2Controller.h"
#include "game/minigames/kitchen/soup/sliced_Fruit.h"
#include "game/minigames/kitchen/stirring/Ladle.h"
#include "game/minigames/kitchen/stirring/SpoonStirring1.h"
#include "tests/support/GameTest.h"

namespace {

using enum KitchenController::Stages;

class KitchenGamesTest : public GameTest {
 protected:
  void Begin(const std::string& scene, bool easy) {
    // The difficulty is stored through the callback given to StartAt, so it belongs to the start
    // of the scene rather than following it: 1 is easy, 0 is hard.
    StartAt(scene, [easy] { Store::Set("LVLMode", easy ? 1 : 0); });
    WaitForClearScreen();
  }

  static KitchenController::Stages Stage() { return KitchenController::instance()->current_stage; }
  bool WaitFor(const std::string& name) {
    return StepUntil([&] { return Find<MoveObjects>(name)->waiting(); });
  }

  /// The soup's kitchen, waiting in that stage with its script held back.
  void BeginSoupAt(KitchenController::Stages stage, const std::string& scene = "mini_game2") {
    Begin(scene, false);
    // The cancel comes before the stage is set, because a scripted call still pending could move
    // the stage on while a test is working at it.
    MiniGame2Controller::instance()->CancelCalls();
    MiniGame2Controller::instance()->current_stage = stage;
  }
  void DragToPot(const std::string& name) {
    Press(MiddleOf(name));
    DragTo(MiddleOf("Pot"), 40);
    Release();
  }

  /// Quick taps all over the screen below the pause button, heeding nobody.
  bool HammerUntil(const std::function<bool()>& done, int taps) {
    std::uniform_real_distribution<float> across(0, 1280), up(0, 590);
    // The goal is checked before each tap and once more after the loop, so reaching it with the
    // very last tap still returns true. Each press is held for 4 steps without moving, so
    // hammering never amounts to a drag.
    for (int tap = 0; tap < taps && !done(); ++tap) {
      Press({across(chance), up(chance)});
      Step(4);
      Release();
    }
    return done();
  }

  // The fixed seed makes the taps fall on the same points in each run, so a failure can be
  // repeated. Each test has its own fixture object and so starts the sequence afresh.
  std::mt19937 chance{1};
};

TEST_F(KitchenGamesTest, AnAppleTappedInFlightIsCountedOnce) {
  Begin("mini_game4", true);
  ASSERT_TRUE(WaitFor("Apple1"));
  // MiddleOf is asked again for each tap, so the later taps follow the apple as it flies. Two hops
  // for five taps show that the repeats on Apple1 add nothing and that Apple2 counts as the
  // second.
  for (int tap = 0; tap < 4; ++tap) Tap(MiddleOf("Apple1"));
  Tap(MiddleOf("Apple2"));
  StepSeconds(6);
  EXPECT_EQ(Heard("hop"), 2);
  EXPECT_EQ(Stage(), stage_1);
}

TEST_F(KitchenGamesTest, InHardModeTapsDoNothingAndAnAppleLetGoOfGoesBack) {
  Begin("mini_game4", false);
  ASSERT_TRUE(WaitFor("Apple1"));
  const Vec2 home = MiddleOf("Apple1");
  Press(home);
  // The apple is let go 150 pixels from home, and must be back within one pixel of its start after
  // 2.1 s.
  DragTo(home + Vec2(0, 150));
  Release();
  StepSeconds(2.1);
  EXPECT_LT(glm::distance(MiddleOf("Apple1"), home), 1);
  // Random taps press and release on one spot, so in hard mode 300 of them must leave the bowl
  // empty. The two later scenes are held to the same rule through their sounds.
  EXPECT_FALSE(HammerUntil([] { return Find("InBowl1")->active(); }, 300));

  Begin("mini_game4_2", false);
  EXPECT_FALSE(HammerUntil([&] { return Heard("pop") > 0; }, 300));
  Begin("mini_game4_3", false);
  EXPECT_FALSE(HammerUntil([&] { return Heard("pie_roll") > 0; }, 300));
}

TEST_F(KitchenGamesTest, AFallingCurlCountsOnceAndLatePeelIsNoSlicedApple) {
  Begin("mini_game4", true);
  // The peeling step is set up by hand: the whole apple is hidden, its peeled form shown and the
  // peeling part activated, which saves playing through the stages before it.
  Find("Apple2")->SetActive(false);
  Find("Peeled2")->SetActive(true);
  Find<ApplePart>("Peeling")->Activeted();
  Step(5);
  Press(MiddleOf("Peeled2/Skin5"));
  StepSeconds(0.2);
  // The drag chases the curl for 50 frames at its current place, so the finger stays on it as it
  // falls; a single pie_peel shows that the long contact counts once.
  for (int frame = 0; frame < 50; ++frame) DragTo(MiddleOf("Peeled2/Skin5/Curl"), 1);
  Release();
  EXPECT_EQ(Heard("pie_peel"), 1);

  KitchenController::instance()->current_stage = stage_6;
  // These calls stand for peel that finishes after the game has moved on: even 18 of them must
  // leave the stage at stage_6.
  for (int curl = 0; curl < 18; ++curl) Find<PeelApples>("Peeled1")->NextParts();
  Step(3);
  EXPECT_EQ(Stage(), stage_6);
}

TEST_F(KitchenGamesTest, AChildWhoTapsFastAndEverywhereBakesThePie) {
  Begin("mini_game4", true);
  // The number is a limit on taps, not a duration: each tap holds for 4 steps, so 20000 taps allow
  // at least 80000 steps. The assertion ends the test here if the first scene is never left, as
  // the second part starts from the next one.
  ASSERT_TRUE(HammerUntil([&] { return visited.back() == "mini_game4_2"; }, 20000));
  EXPECT_TRUE(HammerUntil([&] { return visited.back() == "Scene4F"; }, 8000));
}

TEST_F(KitchenGamesTest, LeavingHalfWayAndComingBackStartsClean) {
  Begin("mini_game4", true);
  ASSERT_TRUE(HammerUntil([] { return Stage() == stage_7; }, 15000));
  SwitchTo(Scenes::mini_game4_2);
  ASSERT_TRUE(PlayUntilScene("mini_game4_2"));
  WaitForClearScreen();
  StepSeconds(1);
  SwitchTo(Scenes::mini_game4);
  ASSERT_TRUE(PlayUntilScene("mini_game4"));
  // The first visit was left at stage_7, so DoNothing here shows that no stage is carried over
  // into the new visit; one tapped apple then leads to stage_1 as on a first visit.
  EXPECT_EQ(Stage(), DoNothing);
  ASSERT_TRUE(WaitFor("Apple1"));
  Tap(MiddleOf("Apple1"));
  StepSeconds(10);
  EXPECT_EQ(Stage(), stage_1);
}

TEST_F(KitchenGamesTest, AChildWhoTapsAllTheTimeCooksTheSoup) {
  Begin("mini_game2", false);
  ASSERT_TRUE(StepUntil([] { return Find<PromptingStation>("Tap")->waiting(); }));
  // The water tap is held down for 4 s, whereas all that follows it is left to short random taps.
  Press(MiddleOf("Tap"));
  StepSeconds(4);
  Release();
  EXPECT_TRUE(HammerUntil([] { return World::ActiveScene().name() == "Scene12"; }, 5000));
}

TEST_F(KitchenGamesTest, AStoveLitJustBeforeItsHintIsDueStillEndsItsStage) {
  Begin("mini_game2", true);
  MiniGame2Controller::instance()->Stage_3_0();
  ASSERT_TRUE(StepUntil([] { return Find<PromptingStation>("Stove")->waiting(); }));
  // The stove is lit after 5.3 s of waiting, close to the moment its hint falls due. The stage
  // must still go on to stage_4, with am-37 heard once.
  StepSeconds(5.3);
  Tap(MiddleOf("Stove"));
  EXPECT_TRUE(StepUntil([] { return Stage() == stage_4; }, 15));
  EXPECT_EQ(Heard("am-37"), 1);
}

TEST_F(KitchenGamesTest, MaryPutsAVegetableOnTheBoardOnlyIfItStaysEmpty) {
  for (const bool tapped : {false, true}) {
    Begin("mini_game2", true);
    StepSeconds(1);
    // Cancelling the running script first leaves only the calls that Stage_4_0 sets up, so the
    // third am-40 comes from this stage alone.
    MiniGame2Controller::instance()->CancelCalls();
    MiniGame2Controller::instance()->Stage_4_0();
    ASSERT_TRUE(StepUntil([&] { return Heard("am-40") == 3; }));
    if (tapped) Tap(MiddleOf("Carrot"));
    StepSeconds(15);
    // One slice is right in both rounds: untouched, the board gets Mary's vegetable; after the tap
    // it already holds the carrot and she must add no second one.
    EXPECT_EQ(World::FindAll<sliced_Fruit>().size(), 1) << tapped;
  }
}

TEST_F(KitchenGamesTest, AHardBasketIsDraggedToThePotAndThenKeepsQuiet) {
  BeginSoupAt(stage_5);
  // With the script cancelled, the test itself has to switch on the collider and activate the
  // basket.
  Find<Collider>("Basket")->SetEnabled(true);
  Find<Basket>("Basket")->Activated(false);
  Step(2);
  Tap(MiddleOf("Basket"));
  // A tap does not fulfil a hard basket: it goes on waiting until it is dragged to the pot.
  EXPECT_TRUE(Find<Basket>("Basket")->waiting());
  DragToPot("Basket");
  EXPECT_TRUE(StepUntil([] { return Stage() == stage_6; }, 10));
  EXPECT_EQ(Heard("am-55"), 0);
}

TEST_F(KitchenGamesTest, AHardLadleIsDraggedInAndStirsOnlyUnderAMovingFinger) {
  BeginSoupAt(stage_8);
  Find<Ladle>("Ladle")->Activated(false);
  Step(2);
  DragToPot("Ladle");
  StepSeconds(2);
  const Vec3 rest = Find("Ladle")->position();
  Tap(MiddleOf("Pot"));
  const Vec2 middle = MiddleOf("Pot");
  Press(middle);
  StepSeconds(2);
  // A finger held still for 2 s must not move the ladle at all, hence the exact comparison with
  // its resting place.
  EXPECT_EQ(Find("Ladle")->position(), rest);
  // Strokes alternate between 80 pixels right and left of the middle, so after the first one each
  // covers 160 pixels; this movement is what completes the stage.
  for (int stroke = 0; stroke < 60; ++stroke) DragTo(middle + Vec2(stroke % 2 == 0 ? 80 : -80, 0));
  EXPECT_TRUE(StepUntil([] { return Stage() == stage_9; }, 5));
}

TEST_F(KitchenGamesTest, TheLadleGlowsWithEachHintToAnIdleChildAlsoWhenItIsInThePot) {
  BeginSoupAt(stage_8);
  Find<Ladle>("Ladle")->Activated(true);
  const auto glow = Find("Ladle/Glow")->Get<Graphic>();
  // The glow must first be dark, with alpha under 0.1, and then bright, over 0.5. Waiting for the
  // dark first keeps one long glow from passing as two hints.
  const auto glowsWithin = [&](double seconds) {
    return StepUntil([&] { return glow->color.a < 0.1F; }, 2) &&
           StepUntil([&] { return glow->color.a > 0.5F; }, seconds);
  };
  for (const char* hint : {"beside the pot", "again"}) EXPECT_TRUE(glowsWithin(6)) << hint;
  Tap(MiddleOf("Ladle"));
  ASSERT_TRUE(StepUntil([&] { return Heard("am-67") == 1; }, 3));
  StepSeconds(2);
  for (const char* hint : {"in the pot", "again"}) EXPECT_TRUE(glowsWithin(7)) << hint;
  // Two glows beside the pot and two in it make four hints, each spoken once.
  EXPECT_EQ(Heard("am-65"), 4);
}

TEST_F(KitchenGamesTest, AtEachStationOfTheSoupAllThereIsToTouchIsInReach) {
  const std::map<std::string, std::vector<std::string>> stations{
      {"AtTap", {"Sink/Tap"}},
      {"", {"Sink/Bucket", "Stove", "Larder/Potato", "Larder/Tomato", "Larder/Carrot", "Board", "Hamper/Basket"}},
      {"AtPot", {"Salt", "Pepper", "Ladle", "Pot"}}};
  for (const Pixels& screen : kEveryShape) {
    StartAt("mini_game2", [&] { Screen::Resize(screen); });
    const Handle<Camera> camera = Camera::Main();
    // Position and size are kept because the loop below changes both, and the overview has to be
    // restored on its turn whatever order the map gives.
    const Vec3 overview = camera->object().position();
    const float overviewSize = camera->size;
    for (const auto& [station, things] : stations) {
      SCOPED_TRACE(testing::Message() << screen.x << " at " << station);
      // A station object describes a camera view: its position is where the camera goes, and its x
      // scale serves as the camera's size.
      camera->object().SetPosition(station.empty() ? overview : Find(station)->position());
      camera->size = station.empty() ? overviewSize : Find(station)->localScale().x;
      for (const std::string& thing : things) ExpectWithinReach(Find(thing));
    }
  }
}

TEST_F(KitchenGamesTest, TheOvenClockHangsInViewAndClearOfThePauseButtonAtTheBoardAndThePie) {
  for (const Pixels& screen : kEveryShape) {
    StartAt("mini_game4_3", [&] { Screen::Resize(screen); });
    for (const char* station : {"AtBoard", "AtPie"}) {
      SCOPED_TRACE(testing::Message() << screen.x << " " << station);
      Camera::Main()->object().SetPosition(Find(station)->position());
      Camera::Main()->size = Find(station)->localScale().x;
      ExpectWholeInView(Find("Clock"));
      ExpectClearOfThePauseButton(Find("Clock"));
    }
  }
}

TEST_F(KitchenGamesTest, SpareIngredientsAnswerOnlyInTheirTurn) {
  // The scene adds two ingredients to the soup: Bone needs two taps once it is in the pot, and
  // Leaf answers in stage_7 only. Start runs Bone.Activated(false) as its animator enters its
  // default state, so Bone must be dragged first.
  WriteContent("scenes/Spares.yaml", R"(
use: scenes/minigames/mini_game2
objects:
  Bone: {at: [2, 3, -1], Collider: {box: 1}, MoveInBowler: {countsTab: 2, toBowler: [-2.5, 1.2]}}
  Leaf: {at: [4, 3, -1], Collider: {box: 1}, MoveToBowl: {stage: stage_7}, Animator: {enabled: false}}
  Start: {Animator: {default: go, states: {go: {enter: Bone.Activated(false)}}}})");
  BeginSoupAt(stage_6, "Spares");
  // It is still stage_6, so this touch on Leaf must have no effect; the same touch in stage_7 at
  // the end leads straight to stage_8.
  Tap(MiddleOf("Leaf"));
  DragToPot("Bone");
  StepSeconds(4);
  // With countsTab at 2 the first tap leaves the stage at stage_6, and only the second brings
  // stage_7.
  Tap(MiddleOf("Bone"));
  StepSeconds(3);
  EXPECT_EQ(Stage(), stage_6);
  Tap(MiddleOf("Bone"));
  ASSERT_TRUE(StepUntil([] { return Stage() == stage_7; }, 3));
  Tap(MiddleOf("Leaf"));
  EXPECT_EQ(Stage(), stage_8);
}

TEST_F(KitchenGamesTest, AnActivatedPlainSpoonTiltsWhileHeldAndGoesBackWhenLetGo) {
  ASSERT_TRUE(EngineTest::Stage(
      "objects: {Spoon: {Collider: {box: 1}, SpoonStirring1: {Spoon: Spoon/Head}, objects: {Head: {}}}}"));
  const Vec3 home = Find("Spoon")->position();
  const Vec2 start = MiddleOf("Spoon"), aside = start + Vec2(100, 0);
  Find<SpoonStirring1>("Spoon")->Activate(true);
  Press(start);
  DragTo(aside);
  // The finger's screen point is turned into world units before comparing, since the spoon's
  // position is in the world.
  EXPECT_LT(glm::distance(Vec2(Find("Spoon")->position()), Camera::Main()->ScreenToWorld(aside)), 0.01);
  StepSeconds(0.1);
  EXPECT_NEAR(Find("Head")->localAngles().z, 60, 0.01) << "tilted while held";
  Release();
  // A quarter of a second is enough for the whole way back, and both place and tilt must then be
  // exactly what they were.
  StepSeconds(0.25);
  EXPECT_EQ(Find("Spoon")->position(), home);
  EXPECT_EQ(Find("Head")->localAngles().z, 0);
}

TEST_F(KitchenGamesTest, TheBowlIsStirredWithItsSpoonUntilItsLastPicture) {
  // The bowl gets two mixing pictures, and Start calls StartMix on entering its state, so mixing
  // is under way before the spoon is touched.
  WriteContent("scenes/Bowl.yaml", R"(
use: scenes/minigames/mini_game2
objects:
  MixingBowl:
    at: [-0.4, -2.7, -1]
    Collider: {box: [6, 2]}
    BowlController: {spoon_stirring: Spoon, bowl_mix: Mix, bowl_mix_sprts: [dot, dot], bubble: Froth}
    objects: {Mix: {sprite: dot, active: false}, Froth: {active: false}}
  Spoon:
    Collider: {box: 1}
    SpoonStirring: {Spoon: Spoon/Head, bowl: MixingBowl, glow: Spoon/Head, bowlHalfWidth: 2, min_dist: 0.5}
    objects: {Head: {sprite: dot}}
  Start: {Animator: {default: go, states: {go: {enter: MixingBowl.StartMix}}}})");
  Begin("Bowl", true);
  MiniGame2Controller::instance()->CancelCalls();
  Find("Spoon")->SetLocalPosition(Vec3(-0.4F, -2.7F, -2));
  Press(MiddleOf("Spoon"));
  EXPECT_FALSE(Find("Froth")->active());
  // Thirty small steps make up one stroke of 180 pixels. The froth, hidden at the press, must be
  // showing by the end of it.
  DragTo(MiddleOf("Spoon") + Vec2(180, 0), 30);
  EXPECT_TRUE(Find("Froth")->active());
  EXPECT_EQ(Heard("am-38"), 1);
}

}  // namespace
