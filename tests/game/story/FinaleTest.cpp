/*
 * Plays the last scenes of the story and checks their timing, camera moves and music against the
 * scenes' own content. Clip lengths, goals and the horizon are read from the running scene instead
 * of being written down here, so most expectations move with the content. Moments are caught by
 * stepping until a sign appears, such as a line falling silent or the next scene starting to load,
 * and are then compared within a frame or two.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/device/Store.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/World.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "game/toolkit/Karvel/PlayerController.h"
#include "game/toolkit/scenekit/Constants.h"
#include "tests/support/GameTest.h"

namespace {

using FinaleTest = GameTest;

// True as soon as loading begins, while the old scene's objects can still be read. The tests use
// it as the end of a scene.
bool Switching() { return SceneLoaderBase::IsLoadingLevel(); }

TEST_F(FinaleTest, TumkaAnswersThePrinceJustAsHisFirstLineEndsAfterTheWaitsSplitAroundTheBanner) {
  StartAt("Scene107");
  // Gives back a condition for `StepUntil` instead of an answer, hence the second pair of brackets
  // where it is asked directly.
  const auto saying = [](const char* clip) { return [clip] { return AudioControllerBase::IsSoundPlaying(clip); }; };
  ASSERT_TRUE(StepUntil(saying("pr-1"), 60));
  ASSERT_TRUE(StepUntil([&] { return !saying("pr-1")(); }, 20));
  const double ended = Time::Now();
  ASSERT_TRUE(StepUntil(saying("tb-180"), 5));
  // Allows two whole frames between the lines; the extra half keeps rounding from deciding the
  // outcome.
  EXPECT_NEAR(Time::Now() - ended, 0, 2.5 / 60);
}

TEST_F(FinaleTest, PapaWakesTwoSecondsAfterTheWholeKissAndTheSceneEndsTwoSecondsAfterHeHasWoken) {
  StartAt("Scene108_0");
  const double start = Time::Now();
  const auto papa = Find<Animator>("Papa");
  const float kiss = Find<Animator>("Tumka")->ClipLength("kiss");
  const float waking = papa->ClipLength("startle");
  // The snores vanish when Papa wakes, which makes them the mark between the two spans that are
  // timed.
  const auto snores = Find("Zzz");

  ASSERT_TRUE(StepUntil([&] { return !snores->active(); }, 20));
  // The walk, a frame before it and one after the trigger.
  EXPECT_NEAR(Time::Now() - start, 3 + kiss + 2 + 2.0 / 60, 1.5 / 60);
  const double woken = Time::Now();
  ASSERT_TRUE(StepUntil(Switching, 20));
  EXPECT_NEAR(Time::Now() - woken, waking + 2 + 1.0 / 60, 1.5 / 60);
}

TEST_F(FinaleTest, EveryoneDancesToTheSongStartedAfreshAndOnTheMapOnlyTheMapsTuneGoesOn) {
  StartAt("Scene108");
  ASSERT_TRUE(PlayUntilScene("Scene109"));
  // The dancers get two frames to enter their dances before their states are read.
  Step(2);
  const std::vector<std::string> dances{"swaying", "jigging", "twirling"};
  std::set<std::string> danced;
  for (const Handle<PlayerController>& dancer : World::FindAll<PlayerController>()) {
    const std::string state(dancer->animPlayer->Current().name);
    EXPECT_THAT(dances, testing::Contains(state)) << dancer->object().Path();
    danced.insert(state);
  }
  EXPECT_GT(danced.size(), 1U) << "each draws a dance of its own";
  EXPECT_EQ(Find<PlayerController>("Mary")->animPlayer->GetInt("IdleType"), 3);

  ASSERT_TRUE(PlayUntilScene("MapScene"));
  // Both starts are counted over the whole run, from Scene108 to the map: a song that merely
  // played on into Scene109 would give one.
  EXPECT_EQ(Heard("Loop_6_song"), 2);
  StepSeconds(1.5);
  EXPECT_FALSE(AudioControllerBase::IsSoundPlaying("Loop_6_song"));
  EXPECT_TRUE(AudioControllerBase::IsSoundPlaying("map"));
}

TEST_F(FinaleTest, OnceTheCameraHasDrawnBackEveryDancerIsWholeOnEveryScreen) {
  for (const Pixels& screen : kEveryShape) {
    SCOPED_TRACE(screen.x);
    options.screenSize = screen;
    StartAt("Scene109");
    StepSeconds(5.5);
    for (const Handle<PlayerController>& dancer : World::FindAll<PlayerController>()) ExpectWholeInView(dancer);
  }
}

TEST_F(FinaleTest, TheCameraGoesToTheDeckAtItsGoalsZoomAndDrawsBackLevelWithWhereTheShipSails) {
  StartAt("Scene111");
  const auto camera = Camera::Main();
  // Kept from before the first move, since the camera has to be back at this size when the scene
  // ends.
  const float size = camera->size;
  const auto goal = Find("CloseToDeck");
  const auto out = Find("OutToSea");
  const auto pirates = Find("Pirates");

  ASSERT_TRUE(StepUntil([&] { return pirates->active(); }, 20));
  // The goal's scale holds the camera size to reach, just as its position holds the place.
  EXPECT_NEAR(camera->size, goal->scale().x, 1e-3);
  EXPECT_NEAR(Handle<Object>(camera)->position().x, goal->position().x, 1e-3);
  ASSERT_TRUE(StepUntil(Switching, 30));
  EXPECT_NEAR(camera->size, size, 1e-3);
  EXPECT_NEAR(Handle<Object>(camera)->position().x, out->position().x - 1.5F, 1e-3) << "a little astern of the ship";
  EXPECT_EQ(Store::GetInt(Constants::SCENES_GAMES_COMPLETE), 27);
}

TEST_F(FinaleTest, TheShipReachesTheHorizonsPlaceAndSizeJustAsTheLineEnds) {
  StartAt("Scene113");
  const auto ship = Find("Ship");
  const auto horizon = Find("Horizon");
  const auto telling = [] { return AudioControllerBase::IsSoundPlaying("tb-188"); };
  ASSERT_TRUE(StepUntil(telling, 5));
  // The ship starts more than five times as large as it ends, so the match below can only come
  // from the voyage.
  EXPECT_GT(ship->scale().x, 5 * horizon->scale().x);
  ASSERT_TRUE(StepUntil([&] { return !telling(); }, 20));
  EXPECT_NEAR(ship->scale().x, horizon->scale().x, 1e-3);
  EXPECT_NEAR(ship->position().x, horizon->position().x, 1e-2);
  EXPECT_NEAR(ship->position().y, horizon->position().y, 1e-2);
}

}  // namespace
