/*
 * Casts the whale's line at fish placed by hand and follows what comes of it: the catch, the
 * spoken answer and the ticks on the panel. Positions are given as offsets from the whale, who
 * moves, so they are worked out at the moment of use. Begin opens the stage, clears the sea and
 * waits for the opening line to end; Put and Cast come after it. ReadyToCast marks the end of a
 * cast, though an answer may still be playing then.
 */
#include "engine/graphics/Screen.h"
#include "engine/physics/Physics.h"
#include "framework/audio/AudioControllerBase.h"
#include "game/minigames/action/fishing/TumkaControllMG9.h"
#include "game/story/steps/Steps.h"
#include "tests/support/GameTest.h"

namespace {

using testing::ElementsAre;

/// The fishing stage with an empty sea, into which a test puts fish that keep still. The panel shows three clownfish.
class FishingTest : public GameTest {
 protected:
  // The text goes straight into the YAML, so it may be one path or a list in brackets. The anchor
  // `&bare` lets the three beds share one setting.
  void Open(const std::string& kinds) {
    StartWith(
        "use: minigames/fishing/stage\n"
        "objects: {WestBed: &bare {Animator: ~}, MiddleBed: *bare, EastBed: *bare,\n"
        "          Director: {FishController: {fishColor: red, fishCount: 0, fish: " +
        kinds + "}}}");
  }
  void Begin() {
    Open("props/fishing/fish/clownfish");
    for (const Handle<FishData>& fish : World::FindAll<FishData>()) {
      // Fish with a parent belong to the panel and must stay, as they show what is wanted.
      if (!fish->object().parent()) fish->object().Destroy();
    }
    // The whale's answers would wait for her opening line.
    ASSERT_TRUE(StepUntil([] { return AudioControllerBase::SpeechAhead() <= 0; }));
  }

  static Vec2 FromWhale(Vec2 offset) { return Vec2(Find("Voyage")->position()) + offset; }
  static Handle<Object> Put(const std::string& kind, Vec2 offset) {
    const Handle<Object> fish = Template::Find("props/fishing/fish/" + kind).Instantiate();
    fish->SetPosition(FromWhale(offset));
    return fish;
  }
  void Cast(Vec2 offset) { Tap(Camera::Main()->WorldToScreen(FromWhale(offset))); }
  static bool Ready() { return World::Find<TumkaControllMG9>()->ReadyToCast(); }
  void Catch(const std::string& kind) {
    // Fish and hook get the same offset while the whale is in the same place, so the hook comes
    // down on the fish.
    Put(kind, {-5, -2});
    Cast({-5, -2});
    ASSERT_TRUE(StepUntil(Ready));
  }
  // A plate has a child named "tick" once its fish is caught, so finding one is the whole test.
  static std::vector<bool> Ticks() {
    std::vector<bool> ticks;
    for (const char* plate : {"Plate1", "Plate2", "Plate3"})
      ticks.push_back(static_cast<bool>(Find(plate)->Find("tick")));
    return ticks;
  }
};

TEST_F(FishingTest, OnlyATouchInTheWaterCastsAndTheWhaleWaitsForTheHook) {
  Begin();
  // Half a unit above the whale's own position is out of the water, so nothing is cast.
  Cast({-5, 0.5F});
  EXPECT_TRUE(Ready());

  Cast({5, -2});
  const float whaleX = FromWhale({}).x;
  StepSeconds(1);
  // A touch on the other side while the hook is out must neither turn her nor be kept for later;
  // the sounds below are heard once.
  Cast({-5, -2});
  StepSeconds(2);
  EXPECT_FALSE(Ready());
  EXPECT_EQ(FromWhale({}).x, whaleX);
  EXPECT_GT(Find("RodTip")->position().x, whaleX) << "she has turned to the first touch";

  StepSeconds(1);
  EXPECT_TRUE(Ready());
  EXPECT_LT(FromWhale({}).x, whaleX);
  for (const char* sound : {"Whip", "WaterSplash", "FishFromTheWater"}) EXPECT_EQ(Heard(sound), 1) << sound;
}

TEST_F(FishingTest, AWrongFishIsSpatOutAndEachRightOneTicksOnePlate) {
  Begin();
  Catch("needlefish");
  ASSERT_TRUE(StepUntil([this] { return Heard("md-19") == 1; }));
  // Keeps just the spoken "md-" answers, so that their order can be checked without the splashes
  // between them.
  std::erase_if(heard, [](const std::string& clip) { return !clip.starts_with("md-"); });
  EXPECT_THAT(heard, ElementsAre("md-18", "md-19"));
  EXPECT_THAT(Ticks(), ElementsAre(false, false, false));

  Catch("clownfish");
  // She may cast again as soon as he has swallowed, while he still says thank you.
  EXPECT_EQ(
      std::ranges::count(sound.channels, "md-17", [](const SoundChannel& channel) { return channel.clip->name(); }), 1);
  Catch("clownfish");
  StepSeconds(1);
  EXPECT_THAT(Ticks(), ElementsAre(true, true, false));
  EXPECT_EQ(Heard("md-17"), 2);
}

TEST_F(FishingTest, NoFishBitesWhileAnotherIsHeld) {
  Begin();
  const Handle<Object> held = Put("clownfish", {-6, -3});
  Cast({-6, -3});
  ASSERT_TRUE(StepUntil([&] { return Heard("FishFromTheWater") > 0; }));
  const Handle<Object> other = Put("clownfish", {});
  // One unit above the held fish, where the hook would meet it on the way up.
  other->SetPosition(held->position() + Vec3(0, 1, 0));
  ASSERT_TRUE(StepUntil(Ready));

  EXPECT_EQ(Heard("Catch"), 1);
  EXPECT_TRUE(other->Get<Collider>()->live());
}

TEST_F(FishingTest, EveryFishIsEasyToTouchAndSwimsAboveTheWrists) {
  for (const char* scene : {"mini_game9", "mini_game10_update", "mini_game14"}) {
    for (const Pixels& screen : kEveryShape) {
      SCOPED_TRACE(testing::Message() << scene << " at " << screen.x);
      StartAt(scene, [&] { Screen::Resize(screen); });
      // Each fish alone, in the middle, since they swim past each other.
      std::vector<Handle<Collider>> swimming;
      for (const Handle<FishData>& fish : World::FindAll<FishData>()) {
        if (!fish->object().parent()) swimming.push_back(fish->object().Get<Collider>());  // Else on the panel.
      }
      for (const Handle<Collider>& fish : swimming) fish->SetEnabled(false);
      for (const Handle<Collider>& fish : swimming) {
        // A running tween would go on moving the fish and undo the position set on the next line.
        Tweens::Of(fish->object()).Kill();
        fish->object().SetX(Camera::Main()->object().position().x);
        fish->SetEnabled(true);
        ExpectEasyToTouch(fish->object());
        ExpectWithinReach(fish->object());
        fish->SetEnabled(false);
      }
    }
  }
}

TEST_F(FishingTest, ATouchTakesTheFishDrawnUnderTheFingerAndNotOneInTheHooksWay) {
  Begin();
  Put("clownfish", {-5, -2});
  const Handle<Object> inTheWay = Put("needlefish", {-3.2F, -1.9F});
  const Vec2 nose = FromWhale({-4.4F, -2});
  // Makes sure that the point is really disputed. It lies 0.6 from the middle of the clownfish and
  // about 1.2 from that of the needlefish, yet within both hit areas.
  ASSERT_EQ(Physics::AllAt(nose).size(), 2) << "the other's hit area reaches over it";
  Tap(Camera::Main()->WorldToScreen(nose));
  ASSERT_TRUE(StepUntil(Ready));
  EXPECT_TRUE(StepUntil([this] { return Heard("md-17") == 1; }));
  EXPECT_TRUE(inTheWay->Get<Collider>()->live());
}

TEST_F(FishingTest, ThereAreAlwaysThreeWantedFishOrTheSceneIsRefused) {
  Open("[props/fishing/fish/puffer, props/fishing/fish/needlefish]");
  // The puffer does not have the wanted colour, as the refusal below shows, so the needlefish
  // alone has to fill all three places.
  EXPECT_EQ(World::Find<FishController>()->Panel().size(), 3);

  Open("props/fishing/fish/puffer");
  EXPECT_EQ(Logged("none of the fish has the wanted colour"), 1);
}

TEST_F(FishingTest, TheWhaleTurnsAtBothEndsAndTheFishStayInTheSea) {
  StartAt("mini_game9");
  Find("Voyage")->SetX(-19);
  StepSeconds(3);
  EXPECT_GT(FromWhale({}).x, -19);
  // The mouth lies to the right of her middle, so she has turned round and is not just drifting
  // back.
  EXPECT_GT(Find("Mouth")->position().x, FromWhale({}).x);
  Find("Voyage")->SetX(17.5F);
  StepSeconds(60);
  EXPECT_LT(FromWhale({}).x, 0);
  for (const Handle<FishData>& fish : World::FindAll<FishData>()) {
    if (!fish->object().parent()) EXPECT_LT(std::abs(fish->object().position().x), 27);
  }
}

TEST_F(FishingTest, LeavingInTheMiddleLeavesNothingBehind) {
  Begin();
  Put("puffer", {-5, -2});
  Cast({-5, -2});
  // Leaves after the gulp but before the answer, when the old scene still has something to say.
  ASSERT_TRUE(StepUntil([&] { return Heard("whale_gulp") > 0; }));
  SwitchTo(Scenes::mini_game10_update);
  ASSERT_TRUE(PlayUntilScene("mini_game10_update"));
  // Clears the sounds of the old scene, so that an answer counted below could only have come after
  // the switch.
  heard.clear();
  StepSeconds(8);
  EXPECT_EQ(Heard("md-18") + Heard("md-19"), 0);
  EXPECT_EQ(Heard("tb-69"), 1);
  EXPECT_TRUE(Ready());
}

}  // namespace
