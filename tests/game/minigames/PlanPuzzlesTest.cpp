/*
 * Plays mini_game19, in which three plan panels come up one after another, and checks what the
 * game counts, hears and shows. Begin stores the mode and the progress, and Complete waits for one
 * panel, lets it slide in and taps its four pieces. The panels must be completed in the order of
 * kPanels, since Complete waits for a panel to become active and the game activates the next one
 * only after the one before. The layout test leaves that order aside and switches the panels on by
 * hand.
 */
#include "engine/device/Store.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "game/ProjectScripts/Map/UpdateProgress.h"
#include "tests/support/GameTest.h"

namespace {

const char* const kPanels[] = {"GhostPlan", "ShipPlan", "FrightPlan"};
const char* const kPieces[] = {"piece-tl", "piece-tr", "piece-bl", "piece-br"};

class PlanPuzzlesTest : public GameTest {
 protected:
  void Begin(int progress) {
    StartAt("mini_game19", [progress] {
      // In mode 1 a tap puts a piece in; in mode 0 it takes a drag, and the taps in Complete would
      // do nothing.
      Store::Set("LVLMode", 1);
      Store::Set("scenes_games_complete", progress);
    });
  }
  // The panels share their piece names, so the path must begin with the panel, as in
  // "ShipPlan/Tray/piece-tl".
  static Handle<Object> Piece(const char* panel, const char* piece) {
    return Find(std::string(panel) + "/Tray/" + piece);
  }
  /// Until the panel has slid in, and then its pieces are tapped.
  void Complete(const char* panel) {
    ASSERT_TRUE(StepUntil([&] { return Find(panel)->active(); }, 20));
    // A tap on a panel that is still sliding is ignored, so this wait must come before the taps.
    StepSeconds(1.1);
    for (const char* piece : kPieces) Tap(Camera::Main()->WorldToScreen(Vec2(Piece(panel, piece)->position())));
    StepSeconds(0.7);
  }
};

TEST_F(PlanPuzzlesTest, EachPanelComesAsTheOneBeforeIsCompleteAndOnlyTheLastOpensTheNextPoint) {
  Begin(19);
  for (std::size_t panel = 0; panel < std::size(kPanels); ++panel) {
    SCOPED_TRACE(kPanels[panel]);
    EXPECT_EQ(UpdateProgress::Progress(), 19);
    Complete(kPanels[panel]);
    // After panels 0 and 1 the next must already be active; after panel 2 there is none to look
    // for.
    if (panel + 1 < std::size(kPanels)) EXPECT_TRUE(Find(kPanels[panel + 1])->active()) << "the next one comes at once";
  }
  EXPECT_EQ(UpdateProgress::Progress(), 20) << "as soon as the game is won, before the line that closes it";
  EXPECT_EQ(Heard("tb-106"), 1);
  EXPECT_TRUE(PlayUntilScene("MapScene", 10));
}

TEST_F(PlanPuzzlesTest, APieceTakesNoTapUntilItsPanelHasComeUp) {
  Begin(19);
  ASSERT_TRUE(StepUntil([] { return Find(kPanels[0])->active(); }, 20));
  const auto onScreen = [](const char* piece) {
    return Camera::Main()->WorldToScreen(Vec2(Piece(kPanels[0], piece)->position())).y > 0;
  };
  // The first and third pieces are the two on the left; either one above the bottom edge shows
  // that the slide is under way but not over.
  ASSERT_TRUE(StepUntil([&] { return onScreen(kPieces[0]) || onScreen(kPieces[2]); }, 1));
  for (const char* piece : kPieces) {
    if (onScreen(piece)) Tap(Camera::Main()->WorldToScreen(Vec2(Piece(kPanels[0], piece)->position())));
  }
  StepSeconds(1);
  EXPECT_EQ(Heard("Zvyk_zaleta"), 0) << "the pieces went in while the panel was still sliding up";
  EXPECT_TRUE(Find(kPanels[0])->active());
}

TEST_F(PlanPuzzlesTest, AGameLeftBeforeItIsWonOpensNothingAndAWonGameLowersNothing) {
  Begin(19);
  Complete(kPanels[0]);
  Complete(kPanels[1]);
  // With two of three panels done, waiting alone must not count as a win.
  StepSeconds(30);
  EXPECT_EQ(UpdateProgress::Progress(), 19);

  // A win at 19 gives 20, so a stored 23 must survive a win unchanged.
  Begin(23);
  for (const char* panel : kPanels) Complete(panel);
  EXPECT_EQ(UpdateProgress::Progress(), 23);
}

TEST_F(PlanPuzzlesTest, EveryPieceIsEasyToTouchAndInReachBesideTumkaOnEveryScreen) {
  for (const Pixels& screen : kEveryShape) {
    SCOPED_TRACE(screen.x);
    StartAt("mini_game19", [&] { Screen::Resize(screen); });
    for (const char* panel : kPanels) {
      // Each panel is shown alone, so that only its own pieces are measured, and it is switched
      // off again before the next.
      Find(panel)->SetActive(true);
      StepSeconds(1.1);
      std::vector<Handle<Object>> pieces;
      for (const char* piece : kPieces) pieces.push_back(Piece(panel, piece));
      const float room = RoomBetween(pieces);
      for (const char* piece : kPieces) {
        ExpectEasyToTouch(Piece(panel, piece), room);
        ExpectWithinReach(Piece(panel, piece));
        ExpectClearOfThePauseButton(Piece(panel, piece));
      }
      ExpectWholeInView(Find(std::string(panel) + "/Tray/tray"));
      ExpectApart(Find(std::string(panel) + "/Tray"), Find("Tumka"));
      Find(panel)->SetActive(false);
    }
  }
}

}  // namespace
