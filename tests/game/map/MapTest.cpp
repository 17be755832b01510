/*
 * Plays the map with taps, drags and waits, starting from a stored progress number. That number
 * decides which points are open, which one is brought into view, which ropes are laid and which
 * game opens for an idle player. OpenMap stores it before the scene starts, TapPoint and
 * DragSideways turn places in the world into touches on the screen, and the tests then read the
 * objects of the scene. The first tests cover how the number rises, is saved and is rejected, and
 * the last one covers the file of point properties.
 */
#include "engine/device/Store.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/UiEvents.h"
#include "framework/core/VyxSettings.h"
#include "game/ProjectScripts/Map/Main.h"
#include "game/ProjectScripts/Map/SaveHelper.h"
#include "game/ProjectScripts/Map/UpdateProgress.h"
#include "tests/support/GameTest.h"

namespace {

using testing::ElementsAre;

class MapTest : public GameTest {
 protected:
  MapTest() {
    // Empty scenes under these names let a test see that it arrived without anything in them
    // running.
    for (const std::string scene : {"mini_game1", "mini_game2", "Scene5"}) {
      WriteContent("scenes/" + scene + ".yaml", "objects: {}");
    }
  }

  void OpenMap(
      int progress, const std::function<void()>& prepare = [] {}) {
    // The values are stored in the callback of the start, so that the map finds them when it sets
    // itself up. The extra preparation comes second and can overrule the progress.
    StartAt("MapScene", [&] {
      Store::Set("scenes_games_complete", progress);
      prepare();
    });
    WaitForClearScreen();
  }

  static Vec2 OnScreen(Vec2 world) { return Camera::Main()->WorldToScreen(world); }
  static Vec2 On(const std::string& path) { return OnScreen(Vec2(Find(path)->position())); }
  static bool Shown(const std::string& path) { return Find(path)->active(); }
  static float RopeAlpha(const std::string& rope) { return Find<SpriteRenderer>(rope + "/Laid")->color.a; }
  static float ChartX() { return Find("Chart")->position().x; }

  static std::vector<std::string> OpenPoints() {
    std::vector<std::string> names;
    for (const Handle<Object>& entry : World::Find<MinigamesLoader>()->MiniGameButtons) {
      // A point counts as open when the renderer of its first child is enabled, so the entries
      // need such a child. The names come out in the order of the loader's list.
      if (entry->child(0)->Get<SpriteRenderer>()->enabled()) names.push_back(entry->name());
    }
    return names;
  }

  void TapPoint(const std::string& point) {
    Tap(On(point));
    StepSeconds(1.2);
  }

  /// Answers how far the chart has moved.
  float DragSideways(Vec2 from, float distance, int frames = 10) {
    // The distance is in world units and is turned into pixels by the camera. A negative answer
    // means that the chart went left.
    const float before = ChartX();
    Press(OnScreen(from));
    DragTo(OnScreen(from + Vec2(distance, 0)), frames);
    Release();
    return ChartX() - before;
  }

  // A place where no point lies, because a drag that begins on a point does not scroll the chart.
  static constexpr Vec2 kOpenWater{0, -4.6F};
};

TEST_F(MapTest, ProgressOnlyRises) {
  StartWith("objects: {Goal: {UpdateProgress: {m_NextStage: 3}}}");
  // The second goal asks for less than was reached, and the stored 3 stays.
  StartWith("objects: {Goal: {UpdateProgress: {m_NextStage: 2}}}");
  EXPECT_EQ(UpdateProgress::Progress(), 3);
}

TEST_F(MapTest, ProgressIsOnTheDiskWhenItIsStored) {
  std::string onDisk;
  StartWith("objects: {Goal: {UpdateProgress: {m_NextStage: 3}}}", [&] {
    // The file is read from within the store's own notice, so the test fails if a value is
    // announced before it is written.
    Store::Stored().Add([&](const std::string& key, const Store::Value&) {
      if (key == "scenes_games_complete") onDisk = files.Read(data.path() + "/settings.json").value_or("");
    });
  });
  EXPECT_THAT(onDisk, testing::HasSubstr("\"scenes_games_complete\": 3"));
}

TEST_F(MapTest, ANextStageMustBeOneThatTheMapHas) {
  for (const int stage : {0, 28, 5000}) {
    // The line break at the front puts the goal on the second line, which is the line that the
    // message has to name. 0 and 28 lie just outside the range on either side.
    EXPECT_FALSE(Stage(fmt::format("\nobjects: {{Goal: {{UpdateProgress: {{m_NextStage: {}}}}}}}", stage)));
    EXPECT_EQ(Logged(fmt::format(".yaml:2: the map has no stage {}; its stages run from 1 to 27", stage)), 1);
  }
  EXPECT_EQ(UpdateProgress::Progress(), 0);
  ASSERT_TRUE(Stage("objects: {Goal: {UpdateProgress: {m_NextStage: 27}}}"));
  EXPECT_EQ(UpdateProgress::Progress(), 27);
}

TEST_F(MapTest, AProgressOfAnotherTypeOrOutOfRangeIsTakenFromTheGoodCopy) {
  data.Write("settings.json.good", "{\"scenes_games_complete\": 5}");
  // A text, a fraction, a negative number and two that do not fit an int: none may be rounded or
  // cut into a progress, and the 5 of the good copy is used instead.
  for (const char* damage : {"\"7\"", "7.5", "-1", "1e30", "99999999999"}) {
    data.Write("settings.json", fmt::format("{{\"scenes_games_complete\": {}}}", damage));
    Restart();
    EXPECT_EQ(UpdateProgress::Progress(), 5) << damage;
    EXPECT_EQ(Logged("holds scenes_games_complete = "), 1) << damage;
  }
}

TEST_F(MapTest, OpensThePointsThatWereReachedAndBringsTheNewestIntoView) {
  struct Case {
    int progress;
    Pixels screen;
    std::size_t open;
    std::string inView;
    bool marked;
  };
  for (const Case& test : {Case{0, {1280, 720}, 1, "Point0", true},
                           {1, {960, 720}, 2, "Point1", true},
                           {12, {1280, 720}, 14, "Point12", true},
                           {13, {1680, 720}, 15, "Point13", true},
                           {26, {960, 720}, 28, "Point26", true},
                           {27, {1280, 720}, 28, "Point26", false}}) {
    SCOPED_TRACE(test.progress);
    OpenMap(test.progress, [&] { Screen::Resize(test.screen); });
    EXPECT_EQ(OpenPoints().size(), test.open);
    // The point must lie at least 3 units inside the edge of the view, not merely be visible.
    EXPECT_LT(std::abs(Find(test.inView)->position().x), Camera::Main()->View().max.x - 3);
    // With a progress of 27 no game is left to play: the last of these points stays in view but
    // loses its marker. The count of open points stops at 28 for the same reason.
    EXPECT_EQ(Shown(test.inView + "/Marker"), test.marked);
    EXPECT_EQ(Shown(test.inView + "/LocationFinger"), test.progress < 2);
    EXPECT_FLOAT_EQ(Find("Chart")->localScale().x, test.screen.x == 960 ? 0.77F : 1);
  }
  // The setting opens all 28 points although the progress is 0.
  OpenMap(0, [] { VyxSettings::SetUnlockedProgress(true); });
  EXPECT_EQ(OpenPoints().size(), 28);
}

TEST_F(MapTest, AWindowThatChangesItsShapeHasTheMapFittedToItAnew) {
  OpenMap(5, [] { Screen::Resize({960, 720}); });
  // Goes from narrow to wide, back to narrow and then to the usual shape. Coming out at exactly
  // 0.77 and 1 again shows that the scale is set anew and not multiplied onto the last one.
  for (const auto& [screen, width, height] :
       {std::tuple{Pixels{1680, 720}, 1.F, 1.F}, {Pixels{960, 720}, 0.77F, 0.8F}, {Pixels{1280, 720}, 1.F, 1.F}}) {
    SCOPED_TRACE(screen.x);
    Screen::Resize(screen);
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(Find("Chart")->localScale().x, width);
    EXPECT_FLOAT_EQ(Find("Point1")->localScale().y, height);
  }
}

TEST_F(MapTest, ANewRopeFadesInOnce) {
  // The flag marks the newest rope as not yet seen. With a progress of 2, Rope1 is laid at once,
  // Rope2 starts invisible and fades in, and Rope3 stays hidden.
  OpenMap(2, [] { Store::Set("open_rope", 1); });
  EXPECT_EQ(RopeAlpha("Rope1"), 1);
  EXPECT_EQ(RopeAlpha("Rope2"), 0);
  StepSeconds(6);
  EXPECT_EQ(RopeAlpha("Rope2"), 1);
  EXPECT_EQ(RopeAlpha("Rope3"), 0);

  // Without the flag being set again, the same rope is there in full from the start.
  OpenMap(2);
  EXPECT_EQ(RopeAlpha("Rope2"), 1);

  OpenMap(27);
  StepSeconds(6);
  EXPECT_EQ(RopeAlpha("Rope26"), 1);
}

TEST_F(MapTest, OnlyATapOnAnOpenPointShowsItsButtons) {
  OpenMap(1);
  TapPoint("Point2");
  // Both points are open, but the touch goes down on one and up on the other, which is a tap on
  // neither.
  Press(On("Point0"));
  DragTo(On("Point1"));
  Release();
  StepSeconds(1);
  for (const std::string point : {"Point0", "Point1", "Point2"}) EXPECT_FALSE(Shown(point + "/Game")) << point;

  TapPoint("Point1");
  EXPECT_TRUE(Shown("Point1/ButtonsFinger"));
  EXPECT_FALSE(Shown("Point1/LocationFinger"));
  // Choosing another point hides the buttons of the one before, so only one pair is up at a time.
  TapPoint("Point0");
  EXPECT_TRUE(Shown("Point0/Game"));
  EXPECT_FALSE(Shown("Point1/Game"));
}

TEST_F(MapTest, TheButtonsOpenTheSelectedPointsGameAndStory) {
  struct Case {
    int progress;
    std::string point, button, scene;
  };
  for (const Case& test : {Case{2, "Point1", "Game", "mini_game1"},
                           {2, "Point1", "Story", "Scene5"},
                           {12, "Point12", "Game", "mini_game12"},
                           {12, "Point12", "Story", "Scene45"}}) {
    // Point1 is already finished at a progress of 2 and can still be opened, while Point12 is the
    // current one at 12. The scene of a story cannot be worked out from the number of its point.
    OpenMap(test.progress);
    TapPoint(test.point);
    EXPECT_FALSE(Shown(test.point + "/ButtonsFinger"));
    Tap(On(test.point + "/" + test.button));
    EXPECT_TRUE(PlayUntilScene(test.scene, 3)) << test.point << "/" << test.button;
  }
}

TEST_F(MapTest, TheCurrentPointsButtonsAreWholeOnEveryScreen) {
  for (const Pixels& screen : kEveryShape) {
    for (int progress = 0; progress < 28; ++progress) {
      SCOPED_TRACE(fmt::format("{} at {}", progress, screen.x));
      OpenMap(progress, [&] { Screen::Resize(screen); });
      // The list is indexed by progress, and at() throws if it should hold fewer than the 28
      // entries that the loop runs through.
      const Handle<Object> point = World::Find<MinigamesLoader>()->MiniGameButtons.at(progress);
      if (!point->Find("Buttons")) continue;  // The prize has none.
      Tap(On(point->Path()));
      StepSeconds(1.2);
      const auto middleOf = [&](const char* button) {
        return UiEvents::ScreenPoint(*point->Find(std::string("Buttons/Pair/") + button));
      };
      // The larger button is 210 wide, and their middles lie 360 apart.
      const float half = glm::distance(middleOf("Story"), middleOf("Game")) * 105 / 360;
      for (const char* button : {"Story", "Game"}) {
        const Vec2 middle = middleOf(button);
        // Each middle keeps half the larger button's width from all four edges. If the middles are
        // 180 pixels apart on the screen, that half is 180 * 105 / 360, or 52.5 pixels.
        EXPECT_TRUE(middle.x > half && middle.x < static_cast<float>(screen.x) - half && middle.y > half &&
                    middle.y < static_cast<float>(screen.y) - half)
            << button << " at " << middle.x << ", " << middle.y;
      }
    }
  }
}

TEST_F(MapTest, TheBackKeyPressedWhileAButtonPunchesLeavesAlone) {
  OpenMap(2);
  TapPoint("Point1");
  Tap(On("Point1/Game"));
  StepSeconds(0.5);
  PressKey("Escape");
  EXPECT_TRUE(PlayUntilScene("MainMenu", 3));
  // The tapped game would open in this second if leaving had not cancelled it.
  StepSeconds(1);
  EXPECT_EQ(World::ActiveScene().name(), "MainMenu");
}

TEST_F(MapTest, AnIdlePlayerIsTakenToTheCurrentGame) {
  OpenMap(2);
  StepSeconds(8);
  // This drag starts the countdown again. The next 15 seconds would otherwise reach past the
  // moment when the game opens, which comes about 20 seconds after the last touch that counts.
  DragSideways(kOpenWater, -1);
  StepSeconds(15);
  DragSideways(kOpenWater, -1);  // Too late to put it off again.
  EXPECT_FALSE(PlayUntilScene("mini_game2", 4));
  EXPECT_TRUE(PlayUntilScene("mini_game2", 2));

  OpenMap(12);
  EXPECT_TRUE(PlayUntilScene("mini_game12", 25));

  OpenMap(27);
  // The same 25 seconds were enough to open a game above, but with everything finished there is
  // none to open.
  StepSeconds(25);
  EXPECT_EQ(World::ActiveScene().name(), "MapScene");
}

TEST_F(MapTest, ATapOnAPointPutsOffTheGameThatWasAboutToOpen) {
  OpenMap(2);
  StepSeconds(8);
  TapPoint("Point1");
  StepSeconds(15);
  EXPECT_EQ(World::ActiveScene().name(), "MapScene") << "the countdown starts again";
  // At this late moment a drag no longer helps, as the test above shows, but a tap on a point
  // still does. The game that opens in the end is the current one, not that of the tapped point.
  TapPoint("Point1");
  StepSeconds(15);
  EXPECT_EQ(World::ActiveScene().name(), "MapScene") << "the game that was about to open waits";
  EXPECT_TRUE(PlayUntilScene("mini_game2", 10));
}

TEST_F(MapTest, AButtonTappedJustBeforeTheIdleGameOpensStillLeadsWhereItShows) {
  OpenMap(2);
  TapPoint("Point1");
  // The timer's flag going down marks the last stretch before the idle game opens, and 9.5 seconds
  // lead almost to its end. The story tapped then must win over the game that is due.
  ASSERT_TRUE(StepUntil([] { return !World::Find<Map::Main>()->StartTimer; }, 12));
  StepSeconds(9.5);
  Tap(On("Point1/Story"));
  EXPECT_TRUE(PlayUntilScene("Scene5", 3));
}

TEST_F(MapTest, ADragScrollsAtASteadySpeedWithinTheBounds) {
  OpenMap(5);
  EXPECT_EQ(DragSideways(Vec2(Find("Point5")->position()), 3), 0);
  const float slow = DragSideways(kOpenWater, -1);
  EXPECT_LT(slow, 0);
  // A pull six times as long moves the chart just as far in the same number of frames: the drag
  // sets a direction, not a distance.
  EXPECT_NEAR(DragSideways(kOpenWater, -6), slow, 1e-3);
  EXPECT_LT(DragSideways(kOpenWater, 0.4F), 0);
  EXPECT_GT(DragSideways(kOpenWater, 6), 0);
  // 150 frames are enough to reach the bound, and the exact comparison shows that the chart stops
  // on it and not past it.
  DragSideways(kOpenWater, 8, 150);
  EXPECT_EQ(ChartX(), World::Find<TouchManager>()->_rightBound);
}

TEST_F(MapTest, AnEntryWithoutAPointIsSkippedAndStartsThePulse) {
  WriteContent("scenes/Bare.yaml", R"(
use: scenes/MapScene
objects:
  Controller: {MinigamesLoader: {MiniGameButtons: [Point0, Water, Point2]}}
)");
  StartAt("Bare", [] { Store::Set("scenes_games_complete", 2); });
  WaitForClearScreen();
  // Water stands second in the list but is no point. The loader must get past it, or Point2, which
  // is current at a progress of 2, would not open.
  Tap(On("Point2"));
  EXPECT_TRUE(StepUntil([] { return Shown("Point2/Game"); }, 0.5));
  // The buttons go away again without another touch, and the marker takes their place.
  EXPECT_TRUE(StepUntil([] { return !Shown("Point2/Game") && Shown("Point2/Marker"); }, 1.8));
}

TEST_F(MapTest, ThePointFileIsReadInOrderAndABrokenOneChangesNothing) {
  OpenMap(0);
  const auto helper = Find("Controller")->Add<SaveHelper>();
  for (const char* name : {"Point1", "Water", "Point2"}) helper->MiniGames.push_back(Find(name)->Add<SaveableObject>());
  const auto load = [&](const std::string& text) {
    files.Write(Map::Main::Path(), text);
    helper->Load();
    return std::vector{helper->MiniGames[0]->GetMiniGame(), helper->MiniGames[2]->GetMiniGame()};
  };
  const auto loaded = ElementsAre(R"(<miniGame scenes="7" isActive="false">Point1</miniGame>)",
                                  R"(<miniGame scenes="2" isActive="true">Point2</miniGame>)");
  // Elements are matched to objects by position: the second belongs to Water, and the fourth has
  // no object and is ignored. The third gives no scenes, so the 2 expected of Point2 is not taken
  // from the file.
  EXPECT_THAT(load(R"(<root><miniGame scenes="7"/><miniGame/><miniGame isActive="true"/><miniGame/></root>)"), loaded);
  // The root is never closed, so the 9 must not reach Point1 even though its element is whole.
  EXPECT_THAT(load(R"(<root><miniGame scenes="9"/>)"), loaded);
  EXPECT_EQ(Logged("minigamesProps.xml"), 1);
}

}  // namespace
