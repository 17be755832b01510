/*
 * Plays mini_game23, where a boo frightens walking pirates into dropping coins that are then
 * picked up. Begin silences the spawner and switches off the pirates already there, so that Send
 * alone decides who walks and how far from the boo's reach. The tests then press the button or tap
 * coins, and check the scroll speed, the coins lying about, the counter text and the clips heard.
 * Where only the count matters, Collect reports coins straight to MoneyController without any
 * pirate.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioControllerBase.h"
#include "game/minigames/action/frighten_pirates/MoneyController.h"
#include "game/minigames/action/frighten_pirates/WalkPirateController.h"
#include "game/toolkit/scenekit/ParallaxScrollingBackground.h"
#include "tests/support/GameTest.h"

namespace {

using FrightenPirates::Dublon;
using FrightenPirates::MoneyController;
using FrightenPirates::PirateWalk;

class FrightenPiratesTest : public GameTest {
 protected:
  /// With no pirate but those that a test sends. `changes` are laid over the scene's objects.
  void Begin(const std::string& changes = "") {
    // The scene that follows the game is replaced by an empty one, so reaching Scene90 can be
    // checked without running its content.
    WriteContent("scenes/Scene90.yaml", "objects: {}");
    // The text of `changes` lands right after the Spawner entry, inside the objects map, so it has
    // to begin with a comma and bring its own closing braces, as in ", Money: {...}". The last two
    // braces close the map and the scene.
    StartWith(
        "{use: scenes/minigames/mini_game23, objects: {Spawner: {mini_game23.WalkPirateController: "
        "{timeBetweenSpawn: 1000}}" +
        changes + "}}");
    for (const auto& pirate : World::FindAll<PirateWalk>()) pirate->object().SetActive(false);
  }
  /// A pirate walking that far from the middle of the boo's reach.
  Handle<PirateWalk> Send(const std::string& name, float fromReach) {
    // Begin has switched the pirates off, so the search must include inactive objects. He is
    // placed before StartWalk, so the walk begins from the chosen spot.
    const Handle<Object> pirate = World::Find(name, Inactive::Include);
    pirate->SetActive(true);
    pirate->SetPosition(Vec3(Find("Reach")->position().x + fromReach, -1.3F, 0));
    const Handle<PirateWalk> walker = pirate->Get<PirateWalk>();
    walker->StartWalk();
    return walker;
  }
  void Boo() {
    Tap(Camera::Main()->WorldToScreen(Vec2(Find("BooButton")->position())));
    Step(1);
  }
  static std::vector<Handle<Dublon>> Coins() { return World::FindAll<Dublon>(); }
  void PickUp(const Handle<Dublon>& coin) {
    Tap(Camera::Main()->WorldToScreen(coin->object().Get<Collider>()->Bounds().centre()));
    StepSeconds(0.6);
  }
  // Goes round the coin objects, which makes the total exact; a burst drops a varying number of
  // coins.
  static void Collect(int coins) {
    for (int coin = 0; coin < coins; ++coin) MoneyController::instance()->FoundDublon();
  }
  static float Scroll() { return ParallaxScrollingBackground::Instance()->scrollSpeed; }
  static std::string Count() { return Find<Text>("Count")->text; }
};

TEST_F(FrightenPiratesTest, ABooStopsTheWorldForASecondAndFrightensOnlyThePiratesInReach) {
  Begin();
  const float scroll = Scroll();
  // One unit from the middle is within reach and six units is outside it.
  const Handle<PirateWalk> near = Send("Pig", 1), far = Send("Cat", 6);
  Boo();
  EXPECT_EQ(Scroll(), 0);
  StepSeconds(0.3);
  const std::size_t dropped = Coins().size();
  EXPECT_GE(dropped, 1U);
  EXPECT_LE(dropped, 3U);
  EXPECT_FALSE(near->Walking());
  EXPECT_TRUE(near->FacingLeft()) << "a frightened pirate turns to flee to the left";
  EXPECT_TRUE(far->Walking());

  const float coinX = Coins().front()->object().position().x;
  // This makes about 0.8 s since the boo, still inside its second. The next 0.4 s brings it to
  // about 1.2 s, when the ground must be moving at its old speed again.
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Coins().front()->object().position().x, coinX) << "coins stand still with the ground";
  StepSeconds(0.4);
  EXPECT_EQ(Scroll(), scroll);
  StepSeconds(3.5);
  EXPECT_FALSE(near->object().activeSelf()) << "gone to the left";
  EXPECT_LT(Coins().front()->object().position().x, coinX) << "and then travel with it";
  EXPECT_TRUE(StepUntil([&] { return Heard("tb-116") == 1; })) << "once the line before it has been said";
}

TEST_F(FrightenPiratesTest, PiratesWalkAsTheGroundCarriesThemAndOnlyTheirOwnPaceDuringABoo) {
  Begin();
  for (const char* name : {"Pig", "Cat", "Dog", "Fox"}) {
    SCOPED_TRACE(name);
    // From 8 units out, even the faster walk of 1.8 units in the first second leaves him 6.2 away,
    // so the boo does not frighten him and only the ground's stop affects his pace.
    const Handle<PirateWalk> pirate = Send(name, 8);
    const float start = pirate->object().position().x;
    StepSeconds(1);
    const float walked = pirate->object().position().x - start;
    EXPECT_NEAR(walked, pirate->FacingLeft() ? -1.8F : -0.9F, 0.05);
    Boo();
    const float before = pirate->object().position().x;
    StepSeconds(0.5);
    // Over half a second, 0.45 is a pace of 0.9 a second. A pirate facing right is carried left
    // while the ground moves and gains to the right only while it stands.
    EXPECT_NEAR(pirate->object().position().x - before, pirate->FacingLeft() ? -0.45F : 0.45F, 0.05);
    StepSeconds(3);
    pirate->object().SetActive(false);
  }
}

TEST_F(FrightenPiratesTest, APirateFrightenedAgainBeforeHeFleesDropsMoreGoldAndACoinCountsOnce) {
  // The shorter delay lets the button accept the second boo, which comes about 0.9 s after the
  // first.
  Begin(", BooButton: {ButtonBoo: {delayBetweenClicks: 0.8}}");
  Send("Pig", 0);
  Boo();
  StepSeconds(0.4);
  const std::size_t first = Coins().size();
  StepSeconds(0.5);
  Boo();
  StepSeconds(0.4);
  EXPECT_GT(Coins().size(), first);
  const Handle<Dublon> coin = Coins().front();
  PickUp(coin);
  EXPECT_EQ(Count(), "1/10");
  EXPECT_EQ(Heard("coin"), 1);
}

TEST_F(FrightenPiratesTest, TheCoinPhraseIsSaidAtMostTwiceAndNeverOverItself) {
  Begin();
  for (int burst = 0; burst < 6; ++burst) {
    Send("Pig", 0);
    Boo();
    // The limit is 1 at the first burst and 2 from the second on. The check after the loop then
    // proves that the second phrase does come.
    EXPECT_LE(Heard("tb-116"), 1 + (burst > 0 ? 1 : 0));
    StepSeconds(2.6);
  }
  EXPECT_EQ(Heard("tb-116"), 2);
}

TEST_F(FrightenPiratesTest, WithEveryEffectBusyABurstStillDropsItsCoins) {
  Begin();
  // With both effects already playing, none is idle when the burst asks for one, and the coins
  // must not depend on it.
  for (const char* effect : {"Burst1", "Burst2"}) Find<ParticleEmitter>(effect)->Play();
  Send("Pig", 0);
  Boo();
  StepSeconds(0.3);
  EXPECT_FALSE(Coins().empty());
}

TEST_F(FrightenPiratesTest, CoinsOfABurstLeaveOneAnotherAloneAndStraysLeaveAtTheEdge) {
  Begin();
  Send("Pig", 0);
  // Standing 0.1 apart, the two drop their coins almost on top of each other. At least one coin
  // from each must still be there after half a second.
  Send("Cat", 0.1F);
  Boo();
  StepSeconds(0.5);
  const std::size_t dropped = Coins().size();
  EXPECT_GE(dropped, 2U);
  StepSeconds(20);
  EXPECT_TRUE(Coins().empty()) << "the stray-coin trigger took them";
  EXPECT_EQ(Count(), "0/10");
}

TEST_F(FrightenPiratesTest, EveryFifthCoinEndsAStageUntilTheNeededCountOrTheSecondStage) {
  // `need` is the count set in the scene, `endsAt` the coin that finishes the game and `shown` the
  // counter text at that moment. A need of 7 ends the game before the second stage is full, while
  // a need of 12 is cut short at 10 and shows "10/12".
  struct Need {
    int need, endsAt;
    const char* shown;
  };
  for (const Need& row : {Need{10, 10, "10/10"}, Need{7, 7, "7/7"}, Need{12, 10, "10/12"}}) {
    SCOPED_TRACE(row.need);
    Begin(", Money: {mini_game23.MoneyController: {countNeedDublon: " + std::to_string(row.need) + "}}");
    const float reach = Find<ParticleEmitter>("Reach")->radius;
    Collect(5);
    StepSeconds(3.5);
    EXPECT_NEAR(Find("Helmsman")->position().x, Find("HelmsmanPlace")->position().x, 0.01) << "he has caught up";
    EXPECT_GT(Find<ParticleEmitter>("Reach")->radius, reach);
    // Stops one coin short of the end: for a need of 7 that is 5 + 1 = 6 coins. The single coin
    // after it must then be what brings the last line.
    Collect(row.endsAt - 5 - 1);
    StepSeconds(1);
    EXPECT_EQ(Heard("tb-117"), 0);
    Collect(1);
    EXPECT_EQ(Count(), row.shown);
    ASSERT_TRUE(PlayUntilScene("Scene90", 20));
    EXPECT_EQ(Heard("tb-117"), 1);
  }
}

TEST_F(FrightenPiratesTest, ABooJustBeforeTheEndNeitherSetsTheWorldGoingNorTalksOverTheLastLine) {
  Begin(", Director: {mini_game23.MiniGame23: {timeMovePirates: 0.1}}");  // Sooner than the coin phrase ends.
  // Five coins finish the first stage and four more make nine. The tenth falls 0.3 s after the
  // boo, while the world is still stopped, so the end of the boo's second comes during the finale.
  Collect(5);
  StepSeconds(1);
  Collect(4);
  Send("Pig", 0);
  Boo();
  StepSeconds(0.3);
  Collect(1);
  bool moved = false;
  // The search for the Director also ends the loop once the scene has been left. Scroll is sampled
  // every 0.1 s because a brief start of the ground would be missed by one look at the end.
  while (World::Find("Director") && !Heard("tb-117")) {
    StepSeconds(0.1);
    moved = moved || Scroll() != 0;
  }
  // Read as soon as the last line is heard and before the button is pressed again, so the second
  // press cannot affect the answer.
  const bool overlapped = AudioControllerBase::IsSoundPlaying("tb-116");
  Boo();
  EXPECT_FALSE(moved) << "the boo's second ran out in the finale and set the ground going";
  EXPECT_FALSE(overlapped) << "the coin phrase is still being said";
  EXPECT_TRUE(Find("Bosun")->Get<Animator>()->GetBool("StopBool"));
  // Any of the five shouts may be used, so their sum counts presses that were answered: the first
  // boo's alone.
  EXPECT_EQ(Heard("frightenTolbo1") + Heard("frightenTolbo2") + Heard("frightenTolbo3") + Heard("frightenTolbo4") +
                Heard("frightenTolbo5"),
            1)
      << "the button no longer shouts";
  ASSERT_TRUE(PlayUntilScene("Scene90", 20));
}

TEST_F(FrightenPiratesTest, TheCoinsOfABurstHideNoFaceInEitherRow) {
  Begin();
  for (const float row : {-1.3F, -3.6F}) {
    SCOPED_TRACE(row);
    // Coins left over from the other row would otherwise be measured against this pirate's face.
    for (const Handle<Dublon>& coin : Coins()) coin->object().Destroy();
    const Handle<PirateWalk> pig = Send("Pig", 0);
    // Send always puts him at -1.3, so the row has to be set after it.
    pig->object().SetY(row);
    Boo();
    StepSeconds(0.3);
    ASSERT_FALSE(Coins().empty());
    const Rect drawn = Drawn(pig->object());
    // The face is taken as the third of the drawn box next to its upper y bound: a box from 0 to 3
    // gives a face from 2 to 3.
    const Rect face{{drawn.min.x, drawn.max.y - drawn.size().y / 3}, drawn.max};
    for (const Handle<Dublon>& coin : Coins()) EXPECT_FALSE(Drawn(coin->object()).Overlaps(face));
    StepSeconds(8);
  }
}

TEST_F(FrightenPiratesTest, TheButtonAndTheCoinsAreEasyToTouchAndTheGroupIsInViewOnEveryScreen) {
  for (const Pixels& screen : {Pixels(960, 720), Pixels(1280, 720), Pixels(1680, 720)}) {
    SCOPED_TRACE(screen.x);
    StartAt("mini_game23", [&] { Screen::Resize(screen); });
    const Handle<Object> button = Find("BooButton");
    ExpectEasyToTouch(button);
    ExpectWithinReach(button);
    ExpectClearOfThePauseButton(button);
    ExpectWholeInView(button);
    for (const char* joiner : {"Helmsman", "CabinBoy"}) {
      // Puts the two joiners straight onto their places, so the group is measured at its full size
      // without playing the stages.
      Find(joiner)->SetPosition(Find(std::string(joiner) + "Place")->position());
    }
    for (const char* member : {"Tumka", "Bosun", "Helmsman", "CabinBoy"}) ExpectWholeInView(Find(member));
    const Handle<Object> coin = World::Find("Coins/Coin", Inactive::Include)->Clone();
    coin->SetPosition(Vec3(0, -2.1F, 0));  // Dropped by a pirate of the front row.
    coin->SetActive(true);
    ExpectEasyToTouch(coin);
    ExpectWithinReach(coin);
  }
}

}  // namespace
