/*
 * Exercises two games in which taps fill a row of bars that drain by themselves: mini_game25,
 * where only the bellows count, and mini_game20, where a tap nearly anywhere does. A full bar
 * hands over to the next one and sets another figure to work, and a drained bar hands back. To
 * reach such an edge with a single tap, the tests set a bar just below its top and then tap.
 * Smaller fixtures cover the rocking script, the bounce sound and the messages logged for bad
 * scene data.
 */
#include "engine/device/Store.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEvents.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "game/ProjectScripts/Map/UpdateProgress.h"
#include "game/minigames/action/pumping/KrakenController.h"
#include "game/minigames/action/pumping/MexaController.h"
#include "game/minigames/action/pumping/MiniGame20Controller.h"
#include "game/minigames/action/pumping/Minigame25Controller.h"
#include "game/minigames/action/pumping/PirateController.h"
#include "game/minigames/action/pumping/SwayBehaviourScript.h"
#include "game/toolkit/scenekit/Constants.h"
#include "tests/support/GameTest.h"

namespace Torvik {
namespace {

using State = PumpingBars::SliderState;

class KrakenGameTest : public GameTest {
 protected:
  void Begin() {
    StartAt("mini_game25");
    WaitForClearScreen();
  }

  static Handle<MexaController> Bellows() { return Find<MexaController>("Bellows"); }
  static Handle<Minigame25Controller> Game() { return Minigame25Controller::Instance(); }
  static Handle<PirateController> Rider(const char* name) { return Find<PirateController>(name); }
  static Handle<Slider> Bar(int number) { return Find<Slider>("Bar" + std::to_string(number)); }
  static float Kraken() { return Find<KrakenController>("Kraken")->krakenAmount; }
  // The point is worked out once, so every tap of a series lands on the same spot, the middle of
  // the bellows' collider.
  void Pump(int times = 1) {
    const Vec2 point = Camera::Main()->WorldToScreen(Find<Collider>("Bellows")->Bounds().centre());
    for (int tap = 0; tap < times; ++tap) Tap(point);
  }
  // Adds up all four cheering clips, so a test can wait for a cheer without knowing which one is
  // played.
  int Cheers() const {
    int count = 0;
    for (const char* cheer : {"am-138", "am-139", "am-140", "am-141"}) count += Heard(cheer);
    return count;
  }
};

TEST_F(KrakenGameTest, TheBellowsAreEasyToTouchOnEveryScreen) {
  for (const Pixels& screen : kEveryShape) {
    SCOPED_TRACE(screen.x);
    StartAt("mini_game25", [&] { Screen::Resize(screen); });
    WaitForClearScreen();
    ExpectEasyToTouch(Find("Bellows"));
    ExpectWithinReach(Find("Bellows"));
    ExpectClearOfThePauseButton(Find("Bellows"));
    ExpectWholeInView(Find("Bellows"));
  }
}

TEST_F(KrakenGameTest, MaryAsksUntilTheFirstPressWhichOnlySendsTheFirstRiderUp) {
  Begin();
  Tap({20, 700});  // The sky is not the bellows.
  StepSeconds(12);
  EXPECT_GE(Heard("am-137"), 2);
  EXPECT_EQ(Cheers(), 0);
  EXPECT_TRUE(Find("Hint")->active());

  Pump();
  // The first press only sends the rider up and adds nothing; the second is the first to add the
  // step of 3.
  EXPECT_EQ(Bar(1)->value(), 0);
  EXPECT_TRUE(Rider("Cat")->isAction);
  EXPECT_FALSE(Find("Hint")->active());
  Pump();
  EXPECT_NEAR(Bar(1)->value(), 3, 0.1F);
  StepSeconds(1);
  EXPECT_TRUE(Rider("Cat")->IsFollow());
  ASSERT_TRUE(StepUntil([this] { return Cheers() == 1; }, 12));
  // At least two requests were heard before the first press, so at most one more is allowed in the
  // seconds after it.
  EXPECT_LE(Heard("am-137"), 3) << "no more asking once it is pumped";
}

TEST_F(KrakenGameTest, TheTapThatFillsABarStepsOnAndADrainedBarSendsItsRiderDown) {
  Begin();
  Pump();
  // From 33 a step of 3 would reach 36, past the bar's top of 35, so the bar stops at 35 and the
  // same tap moves on to the second bar.
  Bar(1)->SetValue(33);
  Pump();
  EXPECT_EQ(Bar(1)->value(), 35);
  // The second bar goes on from where the first ends: 35 plus its own step of 2.5 makes 37.5.
  EXPECT_NEAR(Bar(2)->value(), 37.5F, 0.05F) << "the step of the second bar";
  EXPECT_EQ(Bellows()->sliderState, State::Slider2);
  EXPECT_NEAR(Bellows()->sliderAmount, 37.5F, 0.05F);
  EXPECT_TRUE(Rider("Fox")->isAction);
  StepSeconds(0.5);
  // The size follows the amount in the bars: 37.5 * 3.5 / 100 is about 1.31, and an amount of 100
  // would give 3.5.
  EXPECT_NEAR(Kraken(), 37.5F * 3.5F / 100, 0.05F);

  ASSERT_TRUE(StepUntil([] { return Bellows()->sliderState == State::Slider1; }, 10));
  // The step belongs to the bar in use, so falling back to the first bar must also bring back its
  // step of 3.
  EXPECT_EQ(Bellows()->stepValue, 3);
  StepSeconds(0.5);
  EXPECT_FALSE(Rider("Fox")->IsFollow());
  EXPECT_EQ(Bar(2)->value(), 0);
  // The first bar was held at 35 while the second was in use. Half a second of draining leaves it
  // between 33 and 35, so it neither stays full nor drops at once.
  EXPECT_LT(Bar(1)->value(), 35) << "the first bar drains again from full";
  EXPECT_GT(Bar(1)->value(), 33);
  EXPECT_TRUE(Rider("Cat")->IsFollow()) << "the first rider stays";
}

TEST_F(KrakenGameTest, AFullThirdBarFreezesEverythingAndTheStoryFollowsHalfASecondLater) {
  Begin();
  // The bars drain between taps, so the number needed is not fixed. The loop ends when the game
  // stops taking taps, and the 200 keeps a game that cannot be won from hanging the test.
  for (int tap = 0; tap < 200 && Game()->GetTapAllow(); ++tap) Pump();
  ASSERT_FALSE(Game()->GetTapAllow());
  EXPECT_EQ(Bar(3)->value(), 100);
  for (const char* rider : {"Cat", "Fox", "Pig"}) EXPECT_TRUE(Rider(rider)->IsFollow()) << rider;
  StepSeconds(0.3);
  EXPECT_EQ(Kraken(), KrakenController::kLargest);
  // Taps after the win must change nothing, and the full bar must not drain either.
  Pump(2);
  EXPECT_EQ(Bar(3)->value(), 100);
  EXPECT_NE(SceneLoaderBase::GetTargetSceneName(), "Scene104");
  // The story must not be requested yet after the 0.3 seconds above, but has to be within the next
  // 0.5, which brackets the half second of delay.
  ASSERT_TRUE(StepUntil([] { return SceneLoaderBase::GetTargetSceneName() == "Scene104"; }, 0.5));
  EXPECT_FALSE(Game()->isCutsceneEnd);
}

TEST_F(KrakenGameTest, ItLiesAsALimpClothUntilTheAirLiftsItAndLiesDownAgainWhenItSags) {
  Begin();
  EXPECT_TRUE(Find("Cloth")->active());
  Pump();
  // The first pump left the bar at 0, so it is set to 28 here and the next pump makes 31, a size
  // of about 1.09. The cloth comes back only when the size has sagged below 0.8.
  Bar(1)->SetValue(28);
  Pump();
  StepSeconds(0.6);
  EXPECT_FALSE(Find("Cloth")->active()) << "the toy itself has taken over";
  ASSERT_TRUE(StepUntil([] { return Find("Cloth")->active(); }, 15)) << "it sagged back flat";
  EXPECT_LT(Kraken(), 0.8F);
}

TEST_F(KrakenGameTest, BlownUpFullItStaysWholeOnEveryScreen) {
  for (const Pixels& screen : kEveryShape) {
    SCOPED_TRACE(screen.x);
    StartAt("mini_game25", [&] { Screen::Resize(screen); });
    WaitForClearScreen();
    for (int tap = 0; tap < 200 && Game()->GetTapAllow(); ++tap) Pump();
    // Long enough for the toy to swell to its largest, but still short of the half second after
    // which the story takes over.
    StepSeconds(0.45);
    ExpectWholeInView(Find("Kraken/Toy"));
  }
}

class SwayTest : public GameTest {};

TEST_F(SwayTest, ItRocksThroughItsAnglesOverAndOverAndWithoutAnyKeepsStill) {
  StartWith(R"(objects:
  Rocker: {SwayBehaviourScript: {minDelay: 0.5, maxDelay: 0.5, swayPath: [10, -10]}}
  Still: {turn: 5, SwayBehaviourScript: {swayPath: []}})");
  // Folds the angle into -180 to 180, so that a turn stored as 350 compares as -10.
  const auto angle = [](const char* name) { return std::remainder(Find(name)->localAngles().z, 360.F); };
  // Waiting for the 10 first lines the test up with the rocking; from there each half second leads
  // to the other end of the path.
  ASSERT_TRUE(StepUntil([&] { return std::abs(angle("Rocker") - 10) < 0.4F; }, 2));
  StepSeconds(0.5);
  EXPECT_NEAR(angle("Rocker"), -10, 1);
  StepSeconds(0.5);
  EXPECT_NEAR(angle("Rocker"), 10, 1) << "and round again";
  // Compared exactly, because a script without angles must not write to the turn at all.
  EXPECT_EQ(angle("Still"), 5);
}

class CampfireGameTest : public GameTest {
 protected:
  /// Up to the moment that the crew are ready for the bellows.
  void Begin(int progress = 20) {
    StartAt("mini_game20", [progress] { Store::Set(Constants::SCENES_GAMES_COMPLETE, progress); });
    WaitForClearScreen();
    // Taps count only once this flag is set, so the tests that use Begin can tap straight away.
    ASSERT_TRUE(StepUntil([] { return Game()->isCutsceneEnd; }, 20));
  }

  static Handle<MiniGame20Controller> Game() { return World::Find<MiniGame20Controller>(); }
  static Handle<Slider> Bar(int number) { return Find<Slider>("Bar" + std::to_string(number)); }
  // Reads a parameter of the puppet's animator: 1 while the figure works, -1 once its bar has
  // drained back.
  static float Speed(const char* puppet, const char* parameter) {
    return Find<Animator>(std::string(puppet) + "/Puppet")->GetFloat(parameter);
  }
  // No target has to be found, since a tap on any free part of the screen counts in this game.
  void TapAnywhere(int times = 1) {
    for (int tap = 0; tap < times; ++tap) Tap({400, 300});
  }
};

TEST_F(CampfireGameTest, TapsCountOnceTheCrewAreReadyAndNotOnThePauseButton) {
  StartAt("mini_game20");
  WaitForClearScreen();
  TapAnywhere(3);
  EXPECT_EQ(Bar(1)->value(), 0) << "while they bring the things";
  ASSERT_TRUE(StepUntil([] { return Game()->isCutsceneEnd; }, 20));
  EXPECT_TRUE(Find("Hint")->active());
  TapAnywhere();
  EXPECT_FALSE(Find("Hint")->active());
  EXPECT_NEAR(Bar(1)->value(), 3, 0.05F);
  EXPECT_EQ(Speed("Puffer", "mg20speedMeha"), 1);
  Tap(UiEvents::ScreenPoint(*Find("PauseButton")));
  // Had the tap on the button counted, the bar would be near 6; instead it has only drained a
  // little from 3.
  EXPECT_LT(Bar(1)->value(), 3);
}

TEST_F(CampfireGameTest, EachFullBarLightsAFireAndSetsOneMoreToWorkUntilItDrainsBack) {
  Begin();
  TapAnywhere();
  // As with the bellows, 33 plus 3 passes the top of the first bar, so one tap both lights the
  // fire and starts the next figure.
  Bar(1)->SetValue(33);
  TapAnywhere();
  EXPECT_TRUE(Find("Fire1")->active());
  EXPECT_EQ(Speed("RedHat", "mg20speedRedHat"), 1) << "in the same tap";
  Bar(2)->SetValue(68);
  TapAnywhere();
  EXPECT_TRUE(Find("Fire2")->active());
  EXPECT_EQ(Speed("Boots", "mg20speedBoots"), 1);

  // Both upper bars have to drain before the first is in use again, hence the long limit; by then
  // both fires must be out.
  ASSERT_TRUE(StepUntil([] { return Game()->sliderState == PumpingBars::SliderState::Slider1; }, 60));
  for (const char* fire : {"Fire1", "Fire2"}) EXPECT_FALSE(Find(fire)->active()) << fire;
  EXPECT_EQ(Speed("RedHat", "mg20speedRedHat"), -1);
  EXPECT_EQ(Speed("Boots", "mg20speedBoots"), -1);
  EXPECT_TRUE(Find("Fire0")->active()) << "the campfire itself burns on";
}

TEST_F(CampfireGameTest, OnlyAWinRaisesTheProgressAndItNeverFalls) {
  // From 20 a win gives 21, while 23 is already further on and has to stay.
  for (const auto& [stored, after] : {std::pair{20, 21}, std::pair{23, 23}}) {
    SCOPED_TRACE(stored);
    Begin(stored);
    StepSeconds(20);
    EXPECT_EQ(UpdateProgress::Progress(), stored) << "not before it is won";
    // The win clears the flag that lets taps count, which ends the loop; 300 is only a bound.
    for (int tap = 0; tap < 300 && Game()->isCutsceneEnd; ++tap) TapAnywhere();
    EXPECT_EQ(UpdateProgress::Progress(), after);
    ASSERT_TRUE(PlayUntilScene("MapScene", 15));
    for (const char* cheer : {"sr1-3", "sr2-3", "sr3-3", "tb-109"}) EXPECT_EQ(Heard(cheer), 1) << cheer;
  }
}

class KrakenJumpSoundTest : public GameTest {};

TEST_F(KrakenJumpSoundTest, WhatBouncesOffTheKrakenClicksButTheBowlersBallDoesNot) {
  // The two rounds differ only in the ball's tag, so the tag alone decides whether the sound is
  // played.
  for (const auto& [tag, clicks] : {std::pair{"Untagged", true}, std::pair{"bowler", false}}) {
    SCOPED_TRACE(tag);
    StartWith(std::string(R"(objects:
  Kraken: {at: [0, -3], Collider: {box: [6, 1], solid: true}, KrakenJumpSound: {}}
  Ball:
    at: [0, 0]
    tag: )") + tag +
              R"(
    PhysicsBody: {kind: dynamic, mass: 1, gravityScale: 1}
    Collider: {circle: 0.3, solid: true, bounce: 0.9})");
    StepSeconds(3);
    // How often the ball bounces does not matter, only whether it was heard at all.
    EXPECT_EQ(Heard("Button - Click") > 0, clicks);
  }
}

class PumpingDataTest : public GameTest {
 protected:
  /// The file as it is, but for one change.
  void Change(const std::string& path, const std::string& from, const std::string& to) {
    // Starts from the real content file, so the test breaks the data the game ships with and not a
    // copy that could drift from it.
    std::string text = files.Read(TUMKA_SOURCE_DIR "/content/" + path).value();
    const std::size_t at = text.find(from);
    // Stops here when the wording in the file has changed; replace would otherwise throw for a
    // position past the end.
    ASSERT_NE(at, std::string::npos) << from;
    WriteContent(path, text.replace(at, from.size(), to));
  }
};

TEST_F(PumpingDataTest, BarsThatCannotFillAndTapsThatAddNothingAreNamed) {
  Change("scenes/minigames/mini_game20.yaml", "stepValue: 3", "stepValue: 0");
  StartAt("mini_game20");
  EXPECT_EQ(Logged("Director: a tap must add something, but stepValue is 0"), 1);

  // The second bar has to reach 70, so cutting its top to 50 must be reported with the name of the
  // bar and both ranges.
  Change("minigames/pumping/bars.yaml", "max: 70", "max: 50");
  StartAt("mini_game25");
  EXPECT_EQ(Logged("Bellows: the bar Bar2 runs from 0 to 50, but must hold 0 to 70"), 1);
}

}  // namespace
}  // namespace Torvik
