/*
 * Plays the search for cork guns, from a spoken tutorial with two guns of its own to the free play
 * that follows. Both kinds add to one count, so a test that needs a certain total catches two
 * fewer in the free play. Begin comes first, then PlayTheTutorial, since the free guns do not
 * answer before it ends. Spoken lines are clips named "tb-", and the helpers wait on them because
 * the game does. The end of the time is brought on by raising the clock's finish event by hand.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "game/minigames/action/guns/GunCatchingController.h"
#include "game/minigames/action/guns/MiniGame17Controller.h"
#include "game/minigames/action/guns/TouchIndicatorController.h"
#include "game/toolkit/tutorials/Finger.h"
#include "tests/support/GameTest.h"

namespace {

class CorkGunsTest : public GameTest {
 protected:
  void Begin() {
    StartAt("mini_game17");
    WaitForClearScreen();
  }
  static Handle<MiniGame17Controller> Game() { return MiniGame17Controller::Instance(); }
  static Handle<GunsParentCatchingController> Guns() { return Find<GunsParentCatchingController>("Guns"); }

  /// Taps where a finger would take the thing itself, and not what lies over it.
  void TapOn(const std::string& path) {
    const Handle<Object> thing = Find(path);
    const Rect hit = thing->Get<Collider>()->Bounds();
    // Tries the middle first, then to both sides, then lower down. For a hit area of 2 by 2 with
    // its corner at the origin, the first points are (1, 1), (0.6, 1) and (1.4, 1).
    for (float y = 0.5F; y > 0; y -= 0.1F) {
      for (const float x : {0.5F, 0.3F, 0.7F, 0.1F, 0.9F}) {
        const Vec2 point = hit.min + hit.size() * Vec2(x, y);
        const Handle<Collider> top = Physics::At(point);
        if (top && &top->object() == thing.get()) return Tap(Camera::Main()->WorldToScreen(point));
      }
    }
    // Marks the test as failed but lets it run on, without a tap. A second TapOn on a flying gun
    // therefore also proves that the gun could still be touched.
    ADD_FAILURE() << path << " cannot be reached";
  }
  bool Silent() const {
    return std::ranges::none_of(sound.channels,
                                [](const SoundChannel& channel) { return channel.clip->name().starts_with("tb-"); });
  }
  void WaitForTheFinger() {
    // Having been heard is not enough, as the line may still be playing; silence shows that it has
    // ended. A failed ASSERT leaves just this helper, and the calling test goes on.
    ASSERT_TRUE(StepUntil([&] { return Heard("tb-99") == 1 && Silent(); }));
    StepSeconds(0.5);
  }
  /// Through the tutorial, the second tutorial gun first if so asked. The one left swells at the end.
  void PlayTheTutorial(bool secondFirst = false) {
    const std::string first = secondFirst ? "HelpGun2" : "HelpGun1", last = secondFirst ? "HelpGun1" : "HelpGun2";
    WaitForTheFinger();
    // Taken before the first tap, while the other gun is still at its resting size.
    const float rest = Find(last)->localScale().x;
    TapOn(first);
    ASSERT_TRUE(StepUntil([&] { return Heard("tb-101") == 1 && Silent(); }));
    TapOn("HelpCrate");
    ASSERT_TRUE(StepUntil([] { return !Find("HelpCrate")->active(); }));
    StepSeconds(0.4);
    EXPECT_GT(Find(last)->localScale().x, rest + 0.05F) << last << " does not swell";
    TapOn(last);
    ASSERT_TRUE(StepUntil([] { return Game()->GetCanTap(); }));
  }
  /// Guns from the free play, each tapped and landed.
  void Catch(int guns) {
    // Counting starts at Gun1 on each call, so call this once per game. It waits for each landing
    // before the next tap.
    for (int gun = 1; gun <= guns; ++gun) {
      const int before = Game()->Caught();
      TapOn("Gun" + std::to_string(gun));
      ASSERT_TRUE(StepUntil([&] { return Game()->Caught() == before + 1; }, 2));
    }
  }
  bool Replayed() {
    // The first visit is the start of the test and the second is the replay. The 80 seconds are
    // enough for the game's own clock to run out.
    return StepUntil([&] { return std::ranges::count(visited, "mini_game17") == 2; }, 80);
  }
  int Praised() const {
    int praise = 0;
    // Adds up five lines, so the sum does not depend on which of them was chosen as praise.
    for (int line = 36; line <= 40; ++line) praise += Heard("tb-" + std::to_string(line));
    return praise;
  }
};

TEST_F(CorkGunsTest, EveryThingToTouchIsLargeAndWithinReachOnEachShapeOfScreen) {
  for (const Pixels& screen : kEveryShape) {
    SCOPED_TRACE(testing::Message() << "at " << screen.x);
    StartAt("mini_game17", [&] { Screen::Resize(screen); });
    // The guns lie heaped among the junk, so none has room for the full reach of a tap.
    for (const float size : {0.65F, 1.F}) {  // The game gives each gun a size between the two.
      for (const Handle<GunCatchingController>& gun : World::FindAll<GunCatchingController>()) {
        gun->object().SetLocalScale(Vec3(size));
        ExpectLargeHitArea(gun->object());
        ExpectWithinReach(gun->object());
        ExpectClearOfThePauseButton(gun->object());
      }
    }
    // The loop above ends at scale 1, so the guns are at their largest for all the distances
    // measured from here on.
    std::vector<Handle<Object>> things;
    for (const Handle<GunCatchingController>& gun : World::FindAll<GunCatchingController>()) {
      things.push_back(gun->object());
    }
    for (const Handle<Object>& junk : Find("Junk")->Children()) {
      // A wider screen shows more junk at the far end of the heap.
      if (!Drawn(junk).Overlaps(Camera::Main()->View())) continue;
      things.push_back(junk);
      for (const Handle<GunCatchingController>& gun : World::FindAll<GunCatchingController>()) {
        ExpectApart(gun->object(), junk);
      }
      ExpectWholeInView(junk);
      ExpectLargeHitArea(junk);
      ExpectWithinReach(junk);
      ExpectClearOfThePauseButton(junk);
    }
    // Each gun, at its largest, takes a tap anywhere within the reach that its neighbours leave it.
    const float room = RoomBetween(things);
    for (const Handle<GunCatchingController>& gun : World::FindAll<GunCatchingController>()) {
      ExpectEasyToTouch(gun->object(), room);
    }
    ExpectWholeInView(Find("Tumka"));
    ExpectWholeInView(Find("Bosun"));
    ExpectWholeInView(Find("Board"));
    ExpectWholeInView(Find("Clock"));
  }
}

TEST_F(CorkGunsTest, TheTutorialAnswersOnlyItsOwnThingsAndCountsEachGunOnce) {
  Begin();
  WaitForTheFinger();
  // Things from the free play already lie in the scene, but must not answer while the tutorial
  // waits for its own gun.
  TapOn("Gun1");
  TapOn("Bucket");
  StepSeconds(2);
  EXPECT_EQ(Game()->Caught(), 0);
  EXPECT_TRUE(Find("Gun1")->active());
  EXPECT_TRUE(Find("Bucket")->active());

  TapOn("HelpGun1");
  EXPECT_EQ(Game()->Caught(), 1) << "a tutorial gun counts at the tap";
  TapOn("HelpGun1");
  StepSeconds(1.5);
  EXPECT_EQ(Game()->Caught(), 1);
  EXPECT_FALSE(Find("HelpGun1")->active());
  EXPECT_EQ(Praised(), 0) << "the first gun is not praised";
  EXPECT_EQ(Find<Text>("Board/Label")->text, "1/10");
}

TEST_F(CorkGunsTest, TheLastStepOfTheTutorialSwellsWhicheverTutorialGunRemains) {
  Begin();
  PlayTheTutorial(true);
  EXPECT_EQ(Game()->Caught(), 2);
  EXPECT_TRUE(StepUntil([&] { return Praised() == 1; })) << "after the line that speaks";
  // Drops the praise and other lines, whose choice may vary, and keeps the tutorial's own in their
  // order.
  std::erase_if(heard, [](const std::string& clip) { return !clip.starts_with("tb-9") && !clip.starts_with("tb-10"); });
  EXPECT_THAT(heard, testing::ElementsAre("tb-98", "tb-99", "tb-100", "tb-101", "tb-99"));
}

TEST_F(CorkGunsTest, AFlyingGunCountsOnceWhenItLandsAndTenGunsEndTheGame) {
  Begin();
  PlayTheTutorial();
  TapOn("Gun1");
  TapOn("Gun1");
  EXPECT_EQ(Game()->Caught(), 2) << "counted when it lands";
  StepSeconds(1.5);
  EXPECT_EQ(Game()->Caught(), 3);
  EXPECT_EQ(Guns()->Found(), 1);

  for (int gun = 2; gun <= 8; ++gun) {
    ASSERT_TRUE(StepUntil([&] { return Silent(); })) << "each praise is heard out before the next gun";
    TapOn("Gun" + std::to_string(gun));
    StepSeconds(1.2);
  }
  // Two from the tutorial and eight from here make 10. The first is not praised and the second's
  // praise gives way, which leaves the 8 awaited below.
  EXPECT_EQ(Game()->Caught(), 10);
  EXPECT_FALSE(Game()->GetCanTap());
  // The tutorial's praise, still waiting for the line before it when the next gun landed, gave way to that one's.
  ASSERT_TRUE(StepUntil([&] { return Praised() == 8; }));
  EXPECT_EQ(World::ActiveScene().name(), "mini_game17");
  EXPECT_TRUE(PlayUntilScene("Scene73", 4)) << "once the last praise has been said";
}

TEST_F(CorkGunsTest, GunsLandingTogetherPastTheTenthShowNoMoreThanTenOnTheBoard) {
  Begin();
  PlayTheTutorial();
  // All nine are tapped before enough have landed to end the game, so 2 + 9 gives 11 while the
  // board stops at 10.
  for (int gun = 1; gun <= 9; ++gun) TapOn("Gun" + std::to_string(gun));
  StepSeconds(1.5);
  EXPECT_EQ(Game()->Caught(), 11);
  EXPECT_EQ(Find<Text>("Board/Label")->text, "10/10");
}

TEST_F(CorkGunsTest, TheTimeRunningOutAsTheTenthGunLandsEndsTheGameOnce) {
  Begin();
  PlayTheTutorial();
  Catch(8);
  Nardo::IndicatorWay::onFinish().Raise();
  EXPECT_TRUE(PlayUntilScene("Scene73", 5));
  // Reaching Scene73 would not show a second request to leave, so the log is searched for one.
  EXPECT_EQ(Logged("still a transition"), 0);
}

TEST_F(CorkGunsTest, FourSecondsWithoutAFindSwellOneGunUntilAnyIsFound) {
  Begin();
  PlayTheTutorial();
  StepSeconds(3.5);
  EXPECT_FALSE(Guns()->Hinted());
  StepSeconds(1);
  const Handle<Object> hinted = Guns()->Hinted();
  ASSERT_TRUE(hinted);
  // Whichever gun is hinted, the one tapped is another, so the hint must end through a find
  // elsewhere.
  const std::string other = hinted->name() == "Gun1" ? "Gun2" : "Gun1";
  StepSeconds(0.3);
  // Measured in the middle of the swelling. Exact equality later shows that the gun neither
  // swelled on nor shrank back.
  const Vec3 swollen = hinted->localScale();
  TapOn(other);
  StepSeconds(1);
  EXPECT_FALSE(Guns()->Hinted());
  EXPECT_EQ(hinted->localScale(), swollen) << "it stops where it is";
}

TEST_F(CorkGunsTest, WhenTimeIsUpFiveGunsPlayAgainAndSixGoOn) {
  for (const int guns : {5, 6}) {
    SCOPED_TRACE(guns);
    Begin();
    PlayTheTutorial();
    // The two tutorial guns are part of the total, so 5 needs 3 more and 6 needs 4.
    Catch(guns - 2);
    Nardo::IndicatorWay::onFinish().Raise();
    EXPECT_TRUE(guns > 5 ? PlayUntilScene("Scene73", 12) : Replayed());
    // The tutorial says this line once; the second time belongs to a round that fell short.
    EXPECT_EQ(Heard("tb-100"), guns > 5 ? 1 : 2);
  }
}

TEST_F(CorkGunsTest, WithNoInputTheTutorialWaitsAndAfterItTheTimeRunsOutAndOnlyTheNewGameHearsTheMarker) {
  Begin();
  StepSeconds(60);
  EXPECT_EQ(Heard("tb-100"), 0);
  EXPECT_TRUE(World::Find<Finger>()->object().active());

  PlayTheTutorial();
  ASSERT_TRUE(Replayed()) << "the boat has arrived";
  EXPECT_EQ(Heard("tb-100"), 2);
  heard.clear();
  // The event is static and outlives the scene. A handler left by the game before would answer as
  // well and make the count 2.
  Nardo::IndicatorWay::onFinish().Raise();
  EXPECT_TRUE(StepUntil([&] { return Heard("tb-100") == 1; }));
  StepSeconds(1.5);
  EXPECT_EQ(Heard("tb-100"), 1) << "once, by the new game alone";
}

TEST_F(CorkGunsTest, TheTouchRingFillsOverItsTimeAndEmptiesAtTheEndOrWhenReset) {
  StartWith(
      "objects: {Ring: {UiCanvas: {mode: world}, UiRect: {size: [1, 1]}, Image: {fillFrom: clockwise},"
      " TouchIndicatorController: {}}}");
  const Handle<TouchIndicatorController> ring = Find<TouchIndicatorController>("Ring");
  const Handle<Image> image = Find<Image>("Ring");
  ring->ShowTouchIndicator({2, 1, 0}, 2);
  StepSeconds(1);
  EXPECT_NEAR(image->fill(), 0.5F, 0.05F);
  EXPECT_EQ(Vec2(ring->object().position()), Vec2(2, 1));
  StepSeconds(1.1);
  EXPECT_EQ(image->fill(), 0);

  ring->ShowTouchIndicator({0, 0, 0}, 2);
  StepSeconds(1);
  // Reset halfway through its 2 seconds; the wait after it shows that the filling does not resume.
  ring->ResetTouchIndicator();
  StepSeconds(0.5);
  EXPECT_EQ(image->fill(), 0);
}

}  // namespace
