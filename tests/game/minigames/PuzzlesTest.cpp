/*
 * Tests one plan puzzle by itself: how pieces are tapped or dragged into their slots, when the
 * panel reports that it is complete, and when the hinting finger appears. Begin builds a small
 * stage around the shared panel, registers a counter with the controller's static onFinish and
 * only then switches the panel on. From there the tests move pieces through screen positions and
 * compare them with their slots in world space. The counter has to be taken off again after each
 * test, because onFinish does not belong to the fixture.
 */
#include "engine/device/Store.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/World.h"
#include "game/minigames/painting/puzzles/PartPuzzle.h"
#include "game/minigames/painting/puzzles/PuzzleController.h"
#include "game/toolkit/tutorials/Finger.h"
#include "tests/support/GameTest.h"

namespace {

constexpr float kFlight = 0.6F;  // The plan's pieces' time to fly in when tapped.
const char* const kPieces[] = {"piece-tl", "piece-tr", "piece-bl", "piece-br"};

/// A puzzle of the plan on its own, switched on once the stage is clear.
class PuzzlesTest : public GameTest {
 protected:
  // The text in panel is appended to the YAML below, so its indentation counts: four spaces make
  // it a setting of Puzzle itself, beside use and objects.
  void Begin(int mode, const std::string& panel = {}) {
    StartWith(R"(
objects:
  Camera: {Camera: {size: 5}}
  Puzzle:
    use: minigames/plan/panel
    active: false
    objects:
      ./slot-tl: {sprite: minigames/plan/ship#slot-tl}
      ./slot-tr: {sprite: minigames/plan/ship#slot-tr}
      ./slot-bl: {sprite: minigames/plan/ship#slot-bl}
      ./slot-br: {sprite: minigames/plan/ship#slot-br}
      ./piece-tl: {sprite: minigames/plan/ship#piece-tl}
      ./piece-tr: {sprite: minigames/plan/ship#piece-tr}
      ./piece-bl: {sprite: minigames/plan/ship#piece-bl}
      ./piece-br: {sprite: minigames/plan/ship#piece-br}
)" + panel,
              [mode] { Store::Set("LVLMode", mode); });
    // Begin may run more than once in a test; removing the counter first keeps it from being
    // registered twice and counting one completion as two.
    Nardo::PuzzleController::onFinish().Remove(counter);
    Nardo::PuzzleController::onFinish().Add(counter);
    Find("Puzzle")->SetActive(true);
    StepSeconds(1.1);  // It has slid in.
  }
  static Vec2 On(Handle<Object> thing) { return Camera::Main()->WorldToScreen(Vec2(thing->position())); }
  static Vec2 On(const std::string& path) { return On(Find(path)); }
  static Handle<Object> SlotOf(const std::string& piece) { return Find<Nardo::PartPuzzle>(piece)->Slot(); }
  static bool InItsSlot(const std::string& piece) {
    return glm::distance(Find(piece)->position(), SlotOf(piece)->position()) < 0.01F;
  }
  // Only fingers whose object is active count, since a hidden one can still exist in the world.
  static int Fingers() {
    return static_cast<int>(
        std::ranges::count_if(World::FindAll<Finger>(), [](const auto& finger) { return finger->object().active(); }));
  }
  // Takes hold of the piece at its own position; the target is given in world units and turned
  // into a screen point here.
  void DropAt(const std::string& piece, Vec2 world) {
    Press(On(piece));
    DragTo(Camera::Main()->WorldToScreen(world));
    Release();
  }

  // The callback captures this, so leaving it registered would let a later completion call into a
  // destroyed fixture.
  void TearDown() override { Nardo::PuzzleController::onFinish().Remove(counter); }

  int completions = 0;
  Callback<> counter{[this] { ++completions; }};
};

TEST_F(PuzzlesTest, ATappedPieceFliesInItsWholeTimeAndThenIgnoresTheFinger) {
  Begin(1);
  const Vec3 slot = SlotOf("piece-tl")->position();
  Tap(On("piece-tl"));
  // 0.48 seconds is short of the 0.6 that the flight takes; the 0.18 that follow bring it to 0.66,
  // just past the end.
  StepSeconds(kFlight * 0.8);
  EXPECT_FALSE(InItsSlot("piece-tl"));
  StepSeconds(kFlight * 0.3);
  EXPECT_TRUE(InItsSlot("piece-tl"));
  Press(On("piece-tl"));
  DragTo(On("piece-br"));
  Release();
  Tap(On("piece-tl"));
  // The slot's place was noted before the tap, so this also shows that the drag and the second tap
  // moved nothing.
  EXPECT_EQ(Find("piece-tl")->position(), slot);
}

TEST_F(PuzzlesTest, ADroppedPieceGoesInOnlyWithinAUnitOfItsSlotAndThenInHalfTheTime) {
  struct Case {
    float away;
    bool taken;
  };
  for (const Case drop : {Case{0.9F, true}, Case{1.1F, false}}) {
    SCOPED_TRACE(drop.away);
    Begin(0);
    const Vec3 start = Find("piece-bl")->localPosition();
    // The piece is let go straight above its slot, so the offset is the whole distance: 0.9 lies
    // within the unit and 1.1 outside it.
    DropAt("piece-bl", Vec2(SlotOf("piece-bl")->position()) + Vec2(0, drop.away));
    if (drop.taken) {
      // Half of 0.6 is 0.3 seconds, and 0.05 are added as a margin.
      StepSeconds(kFlight * 0.5 + 0.05);
      EXPECT_TRUE(InItsSlot("piece-bl"));
    } else {
      // No time is stepped after the release, so a piece that glided back would fail here.
      EXPECT_EQ(Find("piece-bl")->localPosition(), start) << "it jumps back at once";
    }
  }
}

TEST_F(PuzzlesTest, TheModeDecidesWhetherATapOrADragPutsAPieceIn) {
  Begin(0);
  Tap(On("piece-tr"));
  StepSeconds(1);
  EXPECT_FALSE(Find<Nardo::PartPuzzle>("piece-tr")->Accepted()) << "a tap in the hard mode";

  Begin(1);
  DropAt("piece-tr", Vec2(SlotOf("piece-tr")->position()));
  StepSeconds(1);
  EXPECT_FALSE(InItsSlot("piece-tr")) << "a drag in the easy mode";
}

TEST_F(PuzzlesTest, TheLastPieceCompletesThePanelOnceAndItSlidesAway) {
  Begin(1);
  for (const char* piece : kPieces) {
    // Checked before each tap, so none of the first three pieces may complete the panel.
    EXPECT_EQ(completions, 0);
    Tap(On(piece));
  }
  StepSeconds(kFlight + 0.1);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Find("Puzzle")->active()) << "it is heard of before the panel leaves";
  StepSeconds(1.1);
  EXPECT_FALSE(Find("Puzzle")->active());
  EXPECT_EQ(completions, 1);
  // Slots and pieces are compared after the slide, so a piece left behind by its panel would show
  // up here.
  for (const char* piece : kPieces) EXPECT_TRUE(InItsSlot(piece)) << piece << " goes with the picture";
}

TEST_F(PuzzlesTest, AHintComesSevenSecondsAfterThePanelArrivesAndTenAfterAPieceGoesIn) {
  Begin(1);
  // Half a second short of the seven; the wait after it may last one second, so the hint must fall
  // in between.
  StepSeconds(6.5);
  EXPECT_EQ(Fingers(), 0);
  ASSERT_TRUE(StepUntil([] { return Fingers() == 1; }, 1));
  ASSERT_TRUE(StepUntil([] { return Fingers() == 0; }, 5));

  Tap(On("piece-tl"));
  ASSERT_TRUE(StepUntil([] { return InItsSlot("piece-tl"); }, 1));
  // 9.5 seconds without a finger and one more in which it must appear bracket the ten counted from
  // the piece.
  StepSeconds(9.5);
  EXPECT_EQ(Fingers(), 0) << "the hint due at 17 seconds waits for 10 after the piece went in";
  EXPECT_TRUE(StepUntil([] { return Fingers() == 1; }, 1));
}

TEST_F(PuzzlesTest, APanelThatListsTooFewOfItsPiecesSaysSo) {
  // Names only three of the four pieces, which replaces the full list that the panel brings along.
  Begin(1, "    PuzzleController: {parts: [piece-tl, piece-tr, piece-bl]}\n");
  EXPECT_EQ(Logged("has 3 loose pieces but needs 4"), 1);
}

}  // namespace
