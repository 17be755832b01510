/*
 * Tests the scratch card of EmptySceneMode: dust is rubbed off a picture, the reveal is cheered
 * and the next picture comes in. Scratch makes one stroke over the whole card from a given
 * starting point, and the tests then read the count of revealed pictures and the alpha of the
 * dust. The dust must be back at full alpha before the next picture can be scratched. Two smaller
 * fixtures check how the settings choose the covering sprite and how the input manager reports a
 * touch.
 */
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "framework/scenes/SceneLoader.h"
#include "game/minigames/painting/scratch/ScratchCard.h"
#include "tests/support/GameTest.h"

namespace {

class ScratchTest : public GameTest {
 protected:
  void Begin() {
    StartAt("EmptySceneMode");
    WaitForClearScreen();
  }
  // Looked up at each call and not kept, since the object goes with its scene and the tests leave
  // the scene and come back.
  static ScrachGame::Cleaning& Game() { return *World::Find<ScrachGame::Cleaning>(); }
  /// `share` runs from (0, 0) at the card's bottom left corner to (1, 1).
  static Vec2 OnCard(Vec2 share) {
    const Rect card = Find<Collider>("background")->Bounds();
    return Camera::Main()->WorldToScreen(card.min + card.size() * share);
  }
  /// Row by row over the card, starting where it is told.
  void Scratch(Vec2 from) {
    // The start may lie off the card, but the strokes after it always cover the card, so the tests
    // can vary the starting point alone.
    Press(from);
    for (float y = 0.05F; y < 1; y += 0.05F) {
      for (const float x : {0.05F, 0.95F}) DragTo(OnCard({x, y}), 10);
    }
    Release();
  }
  static float DustAlpha() { return Find<SpriteRenderer>("background/Dust")->color.a; }
};

TEST_F(ScratchTest, OnlyATouchThatBeginsOnThePictureScratches) {
  StartAt("EmptySceneMode", [] { Screen::Resize({960, 720}); });
  WaitForClearScreen();
  ExpectWithinReach(Find("background"));
  ExpectClearOfThePauseButton(Find("background"));
  const Rect view = Camera::Main()->View();
  // Begins 0.3 units from the left edge of the view, beside the card, and then crosses all of the
  // card without lifting the finger.
  Scratch(Camera::Main()->WorldToScreen(view.min + Vec2(0.3F, 5)));
  StepSeconds(1.5);
  EXPECT_EQ(DustAlpha(), 1);
  EXPECT_EQ(Game().Revealed(), 0);

  Scratch(OnCard({0.05F, 0.05F}));
  ASSERT_TRUE(StepUntil([] { return Game().Revealed() == 1; }, 3));
}

TEST_F(ScratchTest, EveryPictureIsCheeredAndTheNextComesInTurnAlsoAfterComingBack) {
  Begin();
  for (int picture = 1; picture <= 2; ++picture) {
    const int level = Game().Level();
    Scratch(OnCard({0.05F, 0.05F}));
    ASSERT_TRUE(StepUntil([&] { return Game().Revealed() == picture; }, 3));
    EXPECT_EQ(Heard("fanfare"), picture) << "after a change of picture the sounds are let through again";
    // Full alpha means that the next picture lies under fresh dust; scratching sooner would still
    // meet the old one.
    ASSERT_TRUE(StepUntil([] { return DustAlpha() == 1; }, 10));
    // The twenty levels run in a circle: 4 is followed by 5, and 19 by 0.
    EXPECT_EQ(Game().Level(), (level + 1) % 20);
  }

  // Those were two handlers' worth of pictures; none of them outlives the scene.
  SceneLoader::SwitchToScene(Scenes::MapScene);
  ASSERT_TRUE(PlayUntilScene("MapScene"));
  SceneLoader::SwitchToScene(Scenes::EmptySceneMode);
  ASSERT_TRUE(PlayUntilScene("EmptySceneMode"));
  WaitForClearScreen();
  Scratch(OnCard({0.05F, 0.05F}));
  // The count is 1 again and not 3, because the new scene brings a new game that counts from zero.
  EXPECT_TRUE(StepUntil([] { return Game().Revealed() == 1; }, 3));
}

}  // namespace

namespace {

class ScratchSettingsTest : public GameTest {};

TEST_F(ScratchSettingsTest, TheChosenSpriteIsShownOverTheBackgroundAndBecomesTheDust) {
  StartWith(R"(
objects:
  Board: {sprite: props/crate, scale: 3, active: false, Collider: {}}
  Cover0: {sprite: props/crate, scale: 3, order: 5, active: false, EraseMask: {width: 20, height: 20}}
  Cover1: {sprite: props/sack, scale: 3, order: 5, active: false, EraseMask: {width: 20, height: 20}}
  Scratching: {ScratchMaskCamera: {dust: Cover1}}
  Settings: {ScratchSettingsController: {_listScratchSprite: [Cover0, Cover1], _background: Board, _percentToShow: 0.5}}
)");
  // The board and the covers start switched off, so whatever is active afterwards was switched on
  // by this call.
  World::Find<ScratchSettingsController>()->SetScratchSprite();
  EXPECT_TRUE(Find("Board")->active());
  EXPECT_TRUE(Find("Cover0")->active());
  EXPECT_FALSE(Find("Cover1")->active());
  ScrachGame::MaskCamera::Instance()->ShowImage();
  StepSeconds(1.2);
  // The scene names Cover1 as the dust, so Cover0 fades only if the settings have put it in that
  // place.
  EXPECT_EQ(Find<SpriteRenderer>("Cover0")->color.a, 0) << "the chosen sprite is the one that fades";
}

}  // namespace

namespace {

class ScratchInputTest : public GameTest {};

TEST_F(ScratchInputTest, OneOfThemFollowsTheTouchInWorldUnits) {
  StartWith();
  const auto input = ScrachGame::InputManager::Instance();
  const Vec2 from{-2, 1}, to{3, -1};
  Press(Camera::Main()->WorldToScreen(from));
  EXPECT_LT(glm::distance(input->GetTouchPosition(), from), 0.01F);
  EXPECT_EQ(input->GetDeltaPosition(), Vec2(0)) << "a new touch has not moved";
  // The finger gets there in a single step, so the delta is the whole way, (5, -2); with more
  // steps it would be only the last part.
  DragTo(Camera::Main()->WorldToScreen(to), 1);
  EXPECT_LT(glm::distance(input->GetDeltaPosition(), to - from), 0.01F);
  Release();
  // The stage was started without any objects, so the one that is found came from Instance.
  EXPECT_EQ(World::FindAll<ScrachGame::InputManager>().size(), 1U) << "one for the whole run";
}

}  // namespace
