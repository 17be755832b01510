/*
 * Exercises the scene helpers one by one: camera moves, sliding panels, screen-dependent layout,
 * scrolling backgrounds, dragging, coins, singletons and small utilities. Nearly every test stages
 * a scene from a short text, steps for a known time and compares the result with a value worked
 * out by hand. The tests share no state, so they can be read in any order.
 */
#include "engine/device/Store.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/UiRect.h"
#include "game/toolkit/scenekit/BaseSingleton.h"
#include "game/toolkit/scenekit/CK_LoadData.h"
#include "game/toolkit/scenekit/CameraMoveController.h"
#include "game/toolkit/scenekit/CoinsPanel.h"
#include "game/toolkit/scenekit/Extensions.h"
#include "game/toolkit/scenekit/ExtensionsX.h"
#include "game/toolkit/scenekit/Helper.h"
#include "game/toolkit/scenekit/MyUtilClass.h"
#include "game/toolkit/scenekit/PanelAlign.h"
#include "game/toolkit/scenekit/ParallaxScrollingBackground.h"
#include "game/toolkit/scenekit/SceneTrack.h"
#include "tests/support/EngineTest.h"

namespace {

using SceneKitTest = EngineTest;

struct Keeper : BaseSingleton<Keeper> {};

// A component with a schema field is needed here because a SceneTrack is read as part of one.
// Registering it makes its name usable in staged scenes.
struct TrackList : Component {
  static void Describe(Schema<TrackList>& schema) { schema.Field("tracks", &TrackList::tracks); }

  std::vector<SceneTrack> tracks;
};
REGISTER_COMPONENT(TrackList);

TEST_F(SceneKitTest, TheCameraGlidesEvenlyBetweenItsPosesAndWidensOnANarrowScreen) {
  ASSERT_TRUE(
      Stage("objects: {Camera: {CameraMoveController: {_listMoveDatas: [{StartPosition: [2, 0], EndPosition: [6, 2], "
            "EndOrthoSize: 3}]}}}"));
  const auto mover = Find<CameraMoveController>("Camera");
  // There is only one pose, at index 0.
  EXPECT_THROW(mover->MoveCamera(1, 2), std::out_of_range);
  mover->MoveCamera(0, 2);
  StepSeconds(1);
  // Halfway through the 2 seconds the camera is midway between (2, 0) and (6, 2), and keeps its
  // depth of -10.
  EXPECT_LT(glm::distance(Find("Camera")->position(), Vec3(4, 1, -10)), 0.01);
  // The view size is 4 at this point, on its way to 3, and the width reported is that size times
  // the aspect, about 7.11.
  EXPECT_NEAR(MyUtilClass::GetScreenWidth(), 4 * 16.0 / 9, 0.01);

  // The screen size is an option read at start-up, so the engine is restarted to apply it.
  options.screenSize = {960, 720};
  Restart();
  ASSERT_TRUE(Stage("objects: {Camera: {CameraMoveController: {_listMoveDatas: [{EndOrthoSize: 3}]}}}"));
  Find<CameraMoveController>("Camera")->MoveCamera(0, 2);
  StepSeconds(1);
  // It makes up some of the width that 4:3 lacks, and keeps the pose's height in view.
  EXPECT_GT(MyUtilClass::GetScreenWidth(), 4 * 4.0 / 3 + 0.5);
  EXPECT_LT(MyUtilClass::GetScreenWidth(), 4 * 16.0 / 9);
}

TEST_F(SceneKitTest, PanelsSlideBetweenTheirPlacesAndRiseOnce) {
  ASSERT_TRUE(Stage(R"(
objects:
  Camera:
    objects:
      Shelf: {sprite: dot, order: 2, PanelAlign: {currentPanelType: top, needChangeLayers: true}}
      Tray: {PanelAlign: {currentPanelType: bottom, isNeverHide: true}}
)"));
  EXPECT_NEAR(Find("Shelf")->position().y, 6, 0.01);
  PanelAlign::ShowAllPanels();
  // The panel is already on its way up. Asking again must not raise its order a second time, so
  // 102 is expected and not 202.
  PanelAlign::ShowPanel("Shelf");
  Step(3);
  EXPECT_NEAR(Find("Shelf")->position().y, 4, 0.01);
  EXPECT_EQ(Find<SpriteRenderer>("Shelf")->order, 102);

  PanelAlign::HideAllPanels();
  Step(3);
  EXPECT_EQ(PanelAlign::GetPanel("Shelf")->currentPanelState, PanelAlign::PanelState::hiddenNow);
  EXPECT_EQ(Find<SpriteRenderer>("Shelf")->order, 2);
  // The tray is marked as never hidden, so it stays in place when all panels are told to hide.
  EXPECT_NEAR(Find("Tray")->position().y, -4, 0.01);
  EXPECT_FALSE(PanelAlign::ShowPanel("Absent"));
  EXPECT_EQ(Logged("Absent"), 1);
}

TEST_F(SceneKitTest, AnAlignedRectKeepsToTheSideOfItsPictureAsTheScreenChanges) {
  ASSERT_TRUE(Stage(R"(
objects:
  Hud:
    UiCanvas: {match: 0}
    objects: {Edge: {UiRect: {anchor: fill, offset: [0, 7]}, RectTransformAligner: {}}}
)"));
  // The canvas keeps a width of 800, so its height is what changes.
  for (const auto& [screen, side] : {std::pair(Pixels(1280, 720), 400.F),
                                     {Pixels(2560, 1080), 300.F},
                                     {Pixels(800, 600), 533.33F},
                                     {Pixels(1280, 720), 400.F}}) {
    Screen::Resize(screen);
    Step();
    EXPECT_NEAR(Find<UiRect>("Edge")->offset().x, side, 0.01) << screen.x;
    EXPECT_EQ(Find<UiRect>("Edge")->offset().y, 7);
  }
}

TEST_F(SceneKitTest, BackgroundLayersAreDoubledAndWrap) {
  ASSERT_TRUE(Stage(R"(
objects:
  Hills: {sprite: dot, at: [9, 1]}
  Scroll: {ParallaxScrollingBackground: {scrollSpeed: 0, layers: [{layer: Hills, tileSize: 10, speedRatio: 0.5}]}}
)"));
  // The speed is 0 in the scene so that the layer is still at 9 when the measured second begins.
  ParallaxScrollingBackground::Instance()->scrollSpeed = 3;
  StepSeconds(1);
  // At half of speed 3 the layer moves 1.5 in a second, from 9 to 10.5, and wraps by its tile size
  // of 10 to 0.5. The copy follows one tile to the left.
  EXPECT_NEAR(Find("Hills")->position().x, 0.5, 0.01);
  EXPECT_LT(glm::distance(Find("Hills")->child(0)->position(), Vec3(-9.5, 1, 0)), 0.01);
}

TEST_F(SceneKitTest, AHelperSwingsOnlyAboutItsLatestPlace) {
  ASSERT_TRUE(
      Stage("objects: {Hint: {sprite: dot, Helper: {positionHelp: [A, B]}}, A: {at: [-8, 0]}, B: {at: [3, 1]}}"));
  Find<Helper>("Hint")->HelpOn();
  StepSeconds(1);
  Find<Helper>("Hint")->NextPositionHelp();
  StepSeconds(1.52);
  // The hint is 2 units to the side of B, at (3, 1). If the swing about A were still running, it
  // would drag the hint away from there.
  EXPECT_LT(glm::distance(Find("Hint")->position(), Vec3(5, 1, 0)), 0.1);
}

TEST_F(SceneKitTest, SelfRunningBehavioursMoveTheirObjects) {
  ASSERT_TRUE(Stage(R"(
objects:
  Boat: {ObjectShake: {shakeObject: ., delay: 1, degree: 10}, objects: {Lamp: {RotationZero: {}}}}
  Race: {IndicatorController: {indicator: Bar, icon: Icon, endProgressPosition: End, time: 6}}
  Bar: {ElementHighlighter: {elements: [Bar, Icon], scaleMultiply: 2, interval: 1.6}}
  Icon: {}
  End: {at: [4, 0]}
)"));
  StepSeconds(3);
  // An angle of 350 is the 10 degree tilt to the other side.
  EXPECT_NEAR(Find("Boat")->angles().z, 350, 0.5);
  // The sine treats angles just above 0 and just below 360 alike.
  EXPECT_NEAR(std::sin(Radians(Find("Lamp")->angles().z)), 0, 0.01);
  EXPECT_NEAR(Find("Bar")->position().x, 4, 0.05);
  // Half of the 6 seconds have passed, so the icon is halfway to End at x 4.
  EXPECT_NEAR(Find("Icon")->position().x, 2, 0.05);
  // The highlight moves on every 1.6 seconds. At 3 seconds it is the icon's turn, and the bar must
  // be back at its normal scale.
  EXPECT_EQ(Find("Bar")->localScale().x, 1);
  EXPECT_GT(Find("Icon")->localScale().x, 1.2);
}

TEST_F(SceneKitTest, ADraggedObjectKeepsItsDistanceFromTheFinger) {
  ASSERT_TRUE(Stage("objects: {Ball: {Collider: {circle: 2}, MovableObject: {}}}"));
  // The press lands 1 unit right of the ball's centre, and that gap is kept: with the finger at 5
  // the ball belongs at 4. The tolerance leaves room for some lag.
  Press(Camera::Main()->WorldToScreen({1, 0}));
  DragTo(Camera::Main()->WorldToScreen({5, 0}), 40);
  Release();
  EXPECT_NEAR(Find("Ball")->position().x, 4, 0.35);
}

TEST_F(SceneKitTest, EachCoinIsCountedOnce) {
  ASSERT_TRUE(Stage("objects: {Hud: {UiCanvas: {}, objects: {Coins: {Text: {}, CoinsPanel: {_coinsText: .}}}}}"));
  Find<CoinsPanel>("Coins")->UpdateCoinsText(50, true);
  Find<CoinsPanel>("Coins")->UpdateCoinsText(50, false);
  // The 50 is not an amount to add. Each call counts one coin, whatever the flag, so two calls
  // make 2.
  EXPECT_EQ(Store::GetInt("CurrentCoins"), 2);
  EXPECT_EQ(Find<Text>("Coins")->text, "2");
}

TEST_F(SceneKitTest, ASingletonOutlastsItsSceneAndItsRivals) {
  Stage("objects: {}");
  const Handle<Keeper> keeper = Keeper::Instance();
  Stage("objects: {Rival: {}}");
  const Handle<Keeper> rival = Find("Rival")->Add<Keeper>();
  // The rival is removed by the time a frame has passed, while the first keeper has survived a
  // change of scene.
  Step();
  EXPECT_TRUE(keeper && keeper == Keeper::Instance());
  EXPECT_FALSE(rival);
}

TEST_F(SceneKitTest, BodyHelpersReachHiddenPieces) {
  ASSERT_TRUE(Stage("objects: {Tumka: {use: cast/tumka, order: 10}}"));
  MyUtilClass::SetSortingLayerToBody(Find("Tumka"), SortingLayer::Dust);
  MyUtilClass::ChangeSortingOrderToBody(Find("Tumka"), -3);
  EXPECT_EQ(Find<SpriteRenderer>("lids-closed")->sortingLayer, SortingLayer::Dust);
  // The order is shifted and not replaced: 10 - 3 = 7. The shift reaches the closed lids too,
  // though they are hidden.
  EXPECT_EQ(Find<SpriteRenderer>("lids-closed")->order, 7);
  EXPECT_EQ(Extensions::GetClip(Find<Animator>("Tumka"), "halo")->length, 3);
}

TEST_F(SceneKitTest, ClipsAreLoadedByTypeAndStoppedByName) {
  ASSERT_TRUE(Stage("objects: {A: {AudioSource: {}}, B: {AudioSource: {}}}"));
  std::vector<ClipRef> clips;
  CK_LoadData::f_LoadData(clips, "Sounds/NonLanguage");
  EXPECT_FALSE(CK_LoadData::f_LoadData<SpriteRef>("Sounds/NonLanguage/oops"));
  const std::vector sources{Find<AudioSource>("A"), Find<AudioSource>("B")};
  // Using at() makes the test fail cleanly if the folder holds fewer than two clips.
  sources[0]->Play(clips.at(0));
  sources[1]->Play(clips.at(1));
  // Only a source whose clip is named in the list is stopped, so A plays on.
  MyUtilClass::StopAudioSourcePlay(sources, {clips[1]->name()});
  EXPECT_TRUE(sources[0]->playing());
  EXPECT_FALSE(sources[1]->playing());
}

TEST_F(SceneKitTest, AScenesTuneIsReadUnderItsOlderName) {
  ASSERT_TRUE(
      Stage("objects: {List: {TrackList: {tracks: [{sceneName: Scene1, sceneTrack: Sounds/NonLanguage/chase}]}}}"));
  const SceneTrack& track = Find<TrackList>("List")->tracks.at(0);
  EXPECT_EQ(track.sceneName, "Scene1");
  EXPECT_EQ(track.sceneTrack->name(), "chase");
}

TEST_F(SceneKitTest, NumbersAreReadFromNames) {
  // A number counts if it is the whole name or stands in a single pair of brackets, with spaces
  // and a sign allowed. Two pairs, no number or one too large for an int all give 0, so callers
  // cannot tell these from a real 0.
  const std::pair<const char*, int> cases[] = {{"Apple (12)", 12}, {"7", 7},         {"A ( -3 )", -3},   {"(+4)", 4},
                                               {"Apple", 0},       {"A (1) (2)", 0}, {"99999999999", 0}, {"", 0}};
  for (const auto& [name, number] : cases) EXPECT_EQ(ExtensionsX::GetNumberFromName(name), number) << name;
}

}  // namespace
