/*
 * Plays the captain's scenes, above all the treasure tables, which are worked by taps and judged
 * by counting the pieces that show and by the width of the board. The table tests tap through
 * `TapAndWait`, so each count is taken after the table has had time to fold or unfold. The other
 * tests follow a puppet's size, the sound across a change of scene, and two parts of the toolkit
 * on small stages of their own.
 */
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "framework/scenes/SceneLoader.h"
#include "tests/support/GameTest.h"

namespace {

class CaptainTest : public GameTest {
 protected:
  void TapAndWait(const std::string& name) {
    Tap(PlaceOf(name));
    // This wait counts towards the table's own time: a tap followed by `StepSeconds(8)` is looked
    // at 9.7 s after it.
    StepSeconds(1.7);
  }

  /// The gold, guns and skulls in all the rows that show.
  static std::vector<Handle<Object>> Rows() {
    std::vector<Handle<Object>> items;
    // Only active objects directly under the scene's root are counted, so pieces nested in
    // something else, or hidden with their row, are left out.
    std::ranges::copy_if(World::ActiveScene().root().Children(), std::back_inserter(items), [](const auto& root) {
      return root->active() && (root->name() == "Gold" || root->name() == "Gun" || root->name() == "Skull");
    });
    return items;
  }
  static int Treasure() { return static_cast<int>(Rows().size()); }

  static bool Unfolded() { return Find("Table/Board")->localScale().x > 0.5F; }
};

TEST_F(CaptainTest, TheTableShowsOneRowAtATimeAndNeedsTwoTapsAfterClosingByItself) {
  StartAt("Scene25");
  // With the Director off, the test's taps have the table to themselves.
  Find("Director")->SetActive(false);
  WaitForClearScreen();
  EXPECT_FALSE(Unfolded());
  TapAndWait("Table/Button");
  EXPECT_EQ(Treasure(), 20);
  EXPECT_TRUE(Unfolded());
  TapAndWait("Table/Bottom");
  EXPECT_EQ(Treasure(), 6);
  TapAndWait("Table/Button");
  EXPECT_EQ(Treasure(), 0);
  EXPECT_FALSE(Find("Table/Bottom")->active());
  EXPECT_FALSE(Unfolded());

  TapAndWait("Table/Button");
  StepSeconds(8);
  EXPECT_EQ(Treasure(), 20);
  // By now 13.7 s have gone by since the tap that opened the table. The next tap leaves no
  // treasure showing, and it takes one more to bring the row of 20 back.
  StepSeconds(4);
  TapAndWait("Table/Button");
  EXPECT_EQ(Treasure(), 0);
  TapAndWait("Table/Button");
  EXPECT_EQ(Treasure(), 20);
}

TEST_F(CaptainTest, OnANarrowerScreenTheTableShrinksIntoItsCornerAndItsRowsStayOnTheCard) {
  std::vector<float> shares;
  for (const Pixels& screen : {Pixels(1280, 720), Pixels(1024, 768)}) {
    options.screenSize = screen;
    StartAt("Scene25");
    Find("Director")->SetActive(false);
    WaitForClearScreen();
    TapAndWait("Table/Button");
    TapAndWait("Table/Bottom");
    EXPECT_EQ(Treasure(), 6) << screen.x;
    const Rect view = Camera::Main()->View();
    // The distance from the view's left edge as a share of its width, which can be compared
    // between 16:9 and 4:3 where plain positions cannot.
    shares.push_back((Find("Table/Bottom")->position().x - view.min.x) / view.size().x);
    TapAndWait("Table/Top");
    const Rect card = Find("Table/Board")->Get<SpriteRenderer>()->Bounds();
    for (const auto& item : Rows()) {
      const Rect bounds = item->Get<SpriteRenderer>()->Bounds();
      EXPECT_EQ(bounds.Within(card), bounds) << screen.x << ": the longest row stays on the card";
    }
  }
  EXPECT_NEAR(shares[1], shares[0], 0.002) << "the column keeps the same share of the width, clear of the crew";
}

TEST_F(CaptainTest, BothTablesHaveOneBigButtonOnEveryScreen) {
  std::vector<float> shares;
  for (const Pixels& screen : kEveryShape) {
    for (const char* scene : {"Scene25", "Scene26"}) {
      options.screenSize = screen;
      StartAt(scene);
      Step();
      const Rect picture = Find<SpriteRenderer>("Table/Button")->Bounds();
      // Measured against the view's height, so that the sizes compare across screens and scenes.
      // The least share, 0.12, is about 86 pixels on a screen 720 high.
      shares.push_back(picture.size().y / Camera::Main()->View().size().y);
      EXPECT_GE(shares.back(), 0.12F) << scene << " at " << screen.x;
      const Rect hit = Find<Collider>("Table/Button")->Bounds();
      // The area that takes the touch must be over a fifth taller than the picture.
      EXPECT_GT(hit.size().y, picture.size().y * 1.2F) << scene << " at " << screen.x;
    }
  }
  const auto [smallest, largest] = std::ranges::minmax(shares);
  EXPECT_NEAR(smallest, largest, 0.002F);
}

TEST_F(CaptainTest, TheSecondTableShowsAllRowsAndItsLateCaptainLast) {
  StartAt("Scene26");
  WaitForClearScreen();
  TapAndWait("Table/Button");
  EXPECT_EQ(Treasure(), 38);
  EXPECT_TRUE(Unfolded());
  // The last piece comes later than the rest: 38 after the first wait, 39 after these two seconds.
  StepSeconds(2);
  EXPECT_EQ(Treasure(), 39);
  TapAndWait("Table/Button");
  EXPECT_EQ(Treasure(), 0);
  EXPECT_FALSE(Unfolded());
  EXPECT_EQ(Heard("tablicha kapitanov"), 1);
}

TEST_F(CaptainTest, TumkaKeepsHerSizeInTheNet) {
  // The length of the world matrix's y axis, which takes in the scale of every parent and does not
  // change when the puppet is turned in the picture. It lets the captive inside the net be
  // compared with the free runner.
  const auto height = [](std::string_view puppet) { return glm::length(Vec2(Find(puppet)->toWorld().y)); };
  StartAt("Scene21");
  const float running = height("Tumka");
  ASSERT_TRUE(StepUntil([] { return Find("Captors")->active(); }, 15));
  EXPECT_NEAR(height("Captors/Catch/Captive"), running, 0.01F);
}

TEST_F(CaptainTest, FromThePieToTheRejoicingSomethingIsAlwaysHeard) {
  StartAt("Scene22");
  ASSERT_TRUE(StepUntil([] { return SceneLoaderBase::IsLoadingLevel(); }, 120));
  const auto heard = [this] {
    return std::ranges::any_of(sound.channels,
                               [](const SoundChannel& channel) { return !channel.paused && channel.gain > 0.05F; });
  };
  // Two seconds, checked at every step from the moment loading begins, so that even a single
  // silent frame between the scenes fails.
  for (int frame = 0; frame < 2 * Time::kStepsPerSecond; ++frame) {
    Step();
    ASSERT_TRUE(heard()) << frame << " frames into the change of scene";
  }
  EXPECT_TRUE(SceneLoaderBase::IsSceneActive("Scene23"));
}

TEST_F(CaptainTest, AnOnlyShotIsFiredAgain) {
  // Both entries are the same shot, so the second choice can only repeat the first. A rule against
  // repeats that never gave way would leave the cork at one.
  StartWith(R"(
    use: stages/revelry
    objects:
      Mary: {use: cast/mary}
      Director:
        FXSoundPlayer: {nameOfAudioRes: [cork, pirates_cheer]}
        Scene25Behaviour: {fxPlayer: Director, persons: [Mary, Pig], shots: [Shot1, Shot1]})");
  EXPECT_TRUE(StepUntil([&] { return Heard("cork") == 2; }, 25));
}

TEST_F(CaptainTest, APooledPropMovesEachTimeItIsSent) {
  StartWith(R"(
    objects:
      Goal: {at: [-10, 0]}
      Prop: {active: false, SeaObjectMove: {finishPoint: Goal}}
      Pool: {ManagerObject: {objects: [Prop], finishPoint: Goal, timeMove: 4, localPositionX: [1, 2, 3]}})");
  const Handle<Object> first = Find("Pool")->child(0);
  const auto arrived = [&] { return first->position().x < -9.99F; };
  ASSERT_TRUE(StepUntil(arrived, 5));
  // Leaving the goal shows that the prop was sent again. The limit is long because the pool
  // decides when; the run itself has 5 s against a `timeMove` of 4.
  ASSERT_TRUE(StepUntil([&] { return !arrived(); }, 300));
  EXPECT_TRUE(StepUntil(arrived, 5));
}

}  // namespace
