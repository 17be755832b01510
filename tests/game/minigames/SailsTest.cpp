/*
 * Tests the game in which the covers are rubbed off a ship's sails, once as mini_game1 and once as
 * mini_game6 with Mary's lines. A sail is ready when its cover's collider is enabled, so WaitFor
 * must come before On or Scrub is used for the next one. The touches are given as shares of the
 * cover's bounds, and the result is read from the alpha of the cover's texture. The last test runs
 * the Mini_Game1 script on a bare stage to time the move of the camera.
 */
#include "engine/device/Store.h"
#include "engine/effects/PixelTexture.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "framework/audio/AudioController.h"
#include "tests/support/GameTest.h"

namespace {

class SailsTest : public GameTest {
 protected:
  void Begin(const std::string& scene = "mini_game1") {
    StartAt(scene);
    ASSERT_TRUE(WaitFor("MainCover"));
  }

  bool WaitFor(const std::string& cover) {
    return StepUntil([&] { return Find<Collider>(cover)->enabled(); });
  }
  /// `share` runs from (0, 0) at the cover's bottom left corner to (1, 1).
  static Vec2 On(const std::string& cover, Vec2 share) {
    const Rect bounds = Find<Collider>(cover)->Bounds();
    // The share (0.5, 0.5) is the middle of the sail, and a negative one lies outside it.
    return Camera::Main()->WorldToScreen(bounds.min + bounds.size() * share);
  }
  static bool RubbedAt(Vec2 share) {
    // Looks up the pixel at the same share of the texture: 0.25 of 200 pixels is pixel 50. The
    // share has to stay below 1, or it would point past the last pixel.
    const auto pixels = PixelTexture::Of(*Find<SpriteRenderer>("MainCover"));
    return pixels->Get(Pixels(Vec2(pixels->size()) * share)).a == 0;
  }
  /// In a quarter of a second.
  void Scrub(const std::string& cover) {
    Press(On(cover, {0.05F, 0.1F}));
    // Six rows, 0.16 of the height apart: the finger runs to the right along a row and slants back
    // to the left end of the next.
    for (const float y : {0.1F, 0.26F, 0.42F, 0.58F, 0.74F, 0.9F}) {
      for (const float x : {0.05F, 0.95F}) DragTo(On(cover, {x, y}), 1);
    }
    Release();
  }
};

TEST_F(SailsTest, OnANarrowScreenTumkaOnHerSwingIsWholeBesideTheFirstSail) {
  StartAt("mini_game1", [] { Screen::Resize({960, 720}); });
  ASSERT_TRUE(WaitFor("MainCover"));
  ExpectWithinReach(Find("MainCover"));
  for (int stroke = 0; stroke < 8; ++stroke) Scrub("MainCover");
  // She cheers, talks and swings her tail until she and the camera leave for the next sail.
  const auto swing = Find("Swing");
  const Vec3 camera = Camera::Main()->object().position(), seat = swing->position();
  // The check ends once the camera or the swing has left its place, since Tumka may well be cut
  // while they move on.
  const auto stillThere = [&] {
    return glm::distance(Camera::Main()->object().position(), camera) < 0.01F &&
           glm::distance(swing->position(), seat) < 0.01F;
  };
  // Thirty looks a quarter of a second apart, so 7.5 seconds of her movements at most.
  for (int look = 0; look < 30 && stillThere(); ++look) {
    ExpectWholeInView(Find("Swing/Painter"));
    StepSeconds(0.25);
  }
}

TEST_F(SailsTest, AStrokeErasesItsWholeWayButTwoTouchesAreNotJoined) {
  Begin();
  EXPECT_TRUE(Find("Hint")->active());
  Tap(On("MainCover", {0.25F, 0.7F}));
  Tap(On("MainCover", {0.8F, 0.7F}));
  EXPECT_FALSE(Find("Hint")->active());
  EXPECT_TRUE(RubbedAt({0.25F, 0.7F}));
  // Halfway between the two taps nothing may be erased, as the finger was lifted in between.
  EXPECT_FALSE(RubbedAt({0.5F, 0.7F}));

  // Uses another height than the taps above, so their marks cannot reach the point that is
  // checked.
  Press(On("MainCover", {0.25F, 0.35F}));
  // The finger jumps the whole way in one step, so the middle is clear only if the stroke is
  // filled in between two positions.
  DragTo(On("MainCover", {0.8F, 0.35F}), 1);
  EXPECT_TRUE(RubbedAt({0.5F, 0.35F}));
}

TEST_F(SailsTest, TheBrushFollowsTheFingerAndSwishesOnlyOverTheSail) {
  Begin();
  StepSeconds(1.5);
  Press(On("MainCover", {0.5F, 0.5F}));
  Step();
  EXPECT_LT(glm::distance(Vec2(Find("Brush")->position()), Find<Collider>("MainCover")->Bounds().centre()), 0.02F);
  EXPECT_TRUE(AudioController::IsSoundPlaying("Gybka"));
  // The finger stays down but is now below the sail, so leaving the sail is enough to stop the
  // sound.
  DragTo(On("MainCover", {0.5F, -0.2F}));
  EXPECT_FALSE(AudioController::IsSoundPlaying("Gybka"));
  DragTo(On("MainCover", {0.5F, 0.5F}));
  Release();
  EXPECT_FALSE(AudioController::IsSoundPlaying("Gybka"));
}

TEST_F(SailsTest, SailsRubbedCleanBeforeThePainterIsReadyStillCount) {
  Begin();
  // The sail is clean while the introduction is still being spoken; the game must remember that
  // and not wait for another stroke.
  Scrub("MainCover");
  StepSeconds(1);
  EXPECT_TRUE(AudioController::IsSoundPlaying("tb-34")) << "the introduction is said to its end before the praise";
  EXPECT_TRUE(StepUntil([] { return !AudioController::IsSoundPlaying("tb-34"); }));
  ASSERT_TRUE(WaitFor("ForeCover"));
  Scrub("ForeCover");
  EXPECT_TRUE(StepUntil([] { return Store::GetInt("Level") == 5; }));
  // Only two sails were rubbed; the covers of the other three must be gone as well.
  for (const char* cover : {"TopsCover", "JibCover", "MizzenCover"}) EXPECT_EQ(Find<SpriteRenderer>(cover)->color.a, 0);
}

TEST_F(SailsTest, AnIdlePainterIsAskedAgainButNotWhileRubbingNorOnceTheSailIsClean) {
  Begin();
  ASSERT_TRUE(StepUntil([&] { return Heard("tb-35") == 2; }, 25)) << "an idle painter hears the request again";
  Press(On("MainCover", {0.5F, 0.5F}));
  // The finger rests without moving, so holding it on the sail is enough to keep the request from
  // being repeated.
  StepSeconds(12);
  Release();
  EXPECT_EQ(Heard("tb-35"), 2) << "a painter whose finger is on the sail is not asked";
  for (int stroke = 0; stroke < 8; ++stroke) Scrub("MainCover");
  ASSERT_TRUE(WaitFor("ForeCover"));
  StepSeconds(1);
  EXPECT_EQ(Heard("tb-35"), 2) << "the walk to the next sail is not idleness";
}

TEST_F(SailsTest, MarySpeaksHerOwnLinesAndStoresNoLevel) {
  Begin("mini_game6");
  ASSERT_TRUE(StepUntil([&] { return Heard("am-120") > 0; }));
  Scrub("MainCover");
  ASSERT_TRUE(WaitFor("ForeCover"));
  StepSeconds(2);
  Scrub("ForeCover");
  ASSERT_TRUE(PlayUntilScene("Scene25"));

  // Keeps the spoken lines, whose names have their first hyphen after two letters, as in "am-120".
  // "Button - Click" is dropped, and so is a name with no hyphen.
  std::erase_if(heard, [](const std::string& clip) { return clip.find('-') != 2; });
  const auto praise = testing::MatchesRegex("am-12[1-5]");
  // The order is fixed; only which of the five praises is heard may differ from run to run.
  EXPECT_THAT(heard, testing::ElementsAre("am-119", "am-120", praise, "am-126", "am-127", praise, praise, "am-128"));
  EXPECT_FALSE(Store::Has("Level"));
}

TEST_F(SailsTest, TheCameraClosesInOnASailAndThenSlidesTheNextOneAside) {
  ASSERT_TRUE(Stage(R"(
objects:
  Camera: {Mini_Game1: {CamSize: [1.5], spead: 1, positCam: [[1, 0, -10]], sail2: Sail, positSails: [[3, 0, 0]]}}
  Sail: {at: [0, 2]}
)"));
  const Handle<Camera> camera = Camera::Main();
  StepSeconds(0.9);
  EXPECT_EQ(camera->object().position(), Vec3(0, 0, -10)) << "it waits a second";
  EXPECT_EQ(camera->size, 5);
  StepSeconds(3.1);
  EXPECT_LT(glm::distance(camera->object().position(), Vec3(1, 0, -10)), 0.01);
  // About three seconds after the first second of waiting, the size has gone from 5 to 3.2, a bit
  // more than half of the way to 1.5.
  EXPECT_NEAR(camera->size, 3.2, 0.05);
  EXPECT_EQ(Find("Sail")->position(), Vec3(0, 2, 0)) << "not before the view is narrow";
  StepSeconds(8);
  EXPECT_NEAR(camera->size, 1.5, 0.011);
  // The sail keeps its height of 2 although positSails says 0, so the entry is not the place where
  // it ends up.
  EXPECT_EQ(Find("Sail")->position(), Vec3(3, 2, 0));
}

}  // namespace
