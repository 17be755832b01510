/*
 * Plays mini_game21, in which three dot figures are joined one after another and a mask is then
 * put together from four pieces. WaitForTurn holds a test until a figure can be played, since the
 * next one starts only after the last one's patch has gone. LVLMode 0 is played by dragging and 1
 * by taps. Ropes, patch transparency and clips heard show how far the game has come.
 */
#include "engine/device/Store.h"
#include "engine/effects/Polyline.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/minigames/painting/flag/ConnectionPoints.h"
#include "game/minigames/painting/puzzles/PartPuzzle.h"
#include "tests/game/minigames/DotGameTest.h"

namespace {

// Ties a dots object to its number of dots and to the sprite that fades once they are joined. The
// order of kFigures is the order of play, and the tests rely on it to find the next figure.
struct Figure {
  const char* name;
  int dots;
  const char* patch;
};
constexpr Figure kFigures[] = {
    {"LeftEyeDots", 6, "PatchLeft"}, {"RightEyeDots", 6, "PatchRight"}, {"MouthDots", 8, "PatchMouth"}};
const char* const kPieces[] = {"TopLeft", "TopRight", "BottomLeft", "BottomRight"};

class GhostMaskTest : public DotGameTest {
 protected:
  void Begin(int mode) {
    StartAt("mini_game21", [mode] { Store::Set("LVLMode", mode); });
    WaitForTurn(kFigures[0]);
  }
  static bool Started(const Figure& figure) { return Find<Nardo::ConnectionPoints>(figure.name)->enabled(); }
  /// Until its dots have come in.
  void WaitForTurn(const Figure& figure) {
    ASSERT_TRUE(StepUntil([&] { return Started(figure); }, 20));
    StepSeconds(3.5);
  }
  static Handle<Object> Dot(const Figure& figure, int index) {
    return Find(std::string(figure.name) + "/point_" + std::to_string(index));
  }
  static Vec2 On(Handle<Object> thing) { return Camera::Main()->WorldToScreen(Vec2(thing->position())); }
  // A rope counts as joined when its ends are more than 1 unit apart, so one without points, or
  // with both ends on the same dot, does not.
  static bool Joined(const Figure& figure, int rope) {
    const auto& ends = Find<Polyline>(std::string(figure.name) + "/rope_" + std::to_string(rope))->points;
    return !ends.empty() && glm::distance(ends.front(), ends.back()) > 1;
  }
  // One unbroken press visits the dots in order and lets go on the last. It never returns to dot
  // 0, so the closing rope, rope_5 for six dots, has to come from reaching the last dot.
  void DragRound(const Figure& figure) {
    Press(On(Dot(figure, 0)));
    for (int dot = 1; dot < figure.dots; ++dot) DragTo(On(Dot(figure, dot)));
    Release();
  }
  static float PatchAlpha(const Figure& figure) { return Find<SpriteRenderer>(figure.patch)->color.a; }
};

TEST_F(GhostMaskTest, InTheHardModeEachFigureIsDraggedRoundAndTakesItsPatchAwayBeforeTheNextBegins) {
  Begin(0);
  for (std::size_t index = 0; index < std::size(kFigures); ++index) {
    const Figure& figure = kFigures[index];
    SCOPED_TRACE(figure.name);
    for (int dot = 0; dot < figure.dots; ++dot) Tap(On(Dot(figure, dot)));
    EXPECT_FALSE(Joined(figure, 0)) << "a tap joins nothing, though the figure began long after the scene";
    DragRound(figure);
    EXPECT_TRUE(Joined(figure, figure.dots - 1));
    if (index + 1 < std::size(kFigures)) {
      const Figure& next = kFigures[index + 1];
      // Checked right after the drag, before WaitForTurn lets any time pass. By the time the next
      // figure is ready, the patch must have gone completely.
      EXPECT_FALSE(Started(next)) << "the next figure waits for the patch";
      WaitForTurn(next);
      EXPECT_EQ(PatchAlpha(figure), 0);
    }
  }
  // No figure follows the mouth, so the painting part is awaited in place of a next turn.
  ASSERT_TRUE(StepUntil([] { return Find("Paint")->active(); }, 10));
  EXPECT_EQ(PatchAlpha(kFigures[2]), 0);
  EXPECT_EQ(Heard("tb-111"), 1);
  EXPECT_EQ(Heard("tb-105"), 1);
  // The easy mode waits for this line at the same point, so here it must stay unsaid.
  EXPECT_EQ(Heard("tb-104"), 0);
}

TEST_F(GhostMaskTest, TheEasyModeIsPlayedByTapsAndTheFinishedMaskIsShownAsItEnds) {
  Begin(1);
  for (const Figure& figure : kFigures) {
    WaitForTurn(figure);
    for (int dot = 0; dot < figure.dots; ++dot) Tap(On(Dot(figure, dot)));
  }
  ASSERT_TRUE(StepUntil([this] { return Find("Paint")->active() && Heard("tb-104") == 1; }, 15));
  StepSeconds(1.2);
  for (const char* piece : kPieces) {
    // Looked at before each tap, so the last check comes with three pieces touched and proves that
    // the fourth is needed.
    EXPECT_EQ(Heard("tb-112"), 0);
    EXPECT_FALSE(Find("WholeMask")->active());
    Tap(On(Find(piece)));
  }
  EXPECT_TRUE(StepUntil([this] { return Heard("tb-112") == 1; }, 2));
  EXPECT_TRUE(Find("WholeMask")->active()) << "the finished mask is shown while it is praised";
}

TEST_F(GhostMaskTest, EveryDotAndPieceIsEasyToTouchAndInReachBesideTheCastOnEveryScreen) {
  for (const Pixels& screen : kEveryShape) {
    SCOPED_TRACE(screen.x);
    StartAt("mini_game21", [&] { Screen::Resize(screen); });
    WaitForClearScreen();
    ExpectEveryDotEasyToTouchAndInReach();
    for (const char* figure : {"LeftEyeDots", "RightEyeDots", "MouthDots"}) Find(figure)->SetActive(false);  // Joined.
    // Opens the painting part directly, so the pieces can be measured at each screen size without
    // joining the figures first.
    Find("Paint")->SetActive(true);
    StepSeconds(1.1);
    std::vector<Handle<Object>> pieces;
    for (const char* piece : kPieces) pieces.push_back(Find(piece));
    const float room = RoomBetween(pieces);
    for (const char* piece : kPieces) {
      ExpectEasyToTouch(Find(piece), room);
      ExpectWithinReach(Find(piece));
      ExpectClearOfThePauseButton(Find(piece));
    }
    ExpectWholeInView(Find("Board"));
    ExpectWholeInView(Find("Tumka"));
    ExpectApart(Find("Tray"), Find("Tumka"));
    ExpectApart(Find("Tray"), Find("CabinBoy/hips"));  // His glow may lie behind the tray, but not he.
  }
}

}  // namespace
