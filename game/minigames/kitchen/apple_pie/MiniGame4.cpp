/*
 * Leads the scene through a chain of stages. The things the player works with report through
 * NextStage(), and `current_stage` decides what a report means: count an apple, or go on to the
 * next station. The path runs from the apples and the bowl through tap, washing, peeling and
 * slicing to the ingredients, two rounds with the whisk and the rolling, after which the scene
 * changes. A stage must therefore be set before its station can report, and many stages wait for
 * the camera before they open anything.
 */
#include "game/minigames/kitchen/apple_pie/AppleInCuttingBoard.h"
#include "game/minigames/kitchen/apple_pie/ApplePart.h"
#include "game/minigames/kitchen/apple_pie/ApplePieController.h"
#include "game/minigames/kitchen/apple_pie/Bowl.h"
#include "game/minigames/kitchen/apple_pie/SliceApples.h"
#include "game/minigames/kitchen/ingredients/DragController.h"
#include "game/minigames/kitchen/stirring/Whisk.h"
#include "game/minigames/kitchen/tap/EggsController.h"
#include "game/minigames/kitchen/water/WashingApples.h"
#include "game/minigames/kitchen/water/WaterDispenser.h"
#include "game/toolkit/scenekit/EyesAdjuster.h"

/// The first scene of the apple pie: the apples are washed, peeled and sliced, and the dough is mixed and rolled.
class MiniGame4 : public ApplePieController {
 public:
  static void Describe(Schema<MiniGame4>& schema);

  // A report carries no sender, so it is judged by the stage alone. In stage_8 the sugar's report
  // asks for the butter and sets stage_9, so the next report starts the whisk.
  void NextStage() override {
    switch (current_stage) {
      case Stages::stage_1:
        return CountAppleInBowl();
      case Stages::stage_2:
        return Stage_3_0();
      case Stages::stage_3:
        return Stage_4_0();
      case Stages::stage_4:
        return Stage_5_0();
      case Stages::stage_5:
        // Peeled and sliced apples have a counter each, and the step to take once all are done is
        // passed as a member pointer.
        return CountApple(countAppleInCuttingBoard, &MiniGame4::Stage_6_0);
      case Stages::stage_6:
        return CountApple(countAppleStage6, &MiniGame4::Stage_7_0);
      case Stages::stage_7:
        return Stage_8_0();
      case Stages::stage_8:
        return AskFor(butterAndKnife, Stages::stage_9);
      case Stages::stage_9:
        return Mix(Stages::stage_10);
      case Stages::stage_10:
        return Stage_11_0();
      case Stages::stage_11:
        return AskFor(jarKefir, Stages::stage_12);
      case Stages::stage_12:
        // The whisk reports in the same way after both rounds; stage_10 leads to the eggs and
        // stage_13 to the rolling.
        return Mix(Stages::stage_13);
      case Stages::stage_13:
        return Stage_14();
      case Stages::stage_14:
        return SwitchTo(Scenes::mini_game4_2);
      case Stages::DoNothing:
        return;
    }
  }

 private:
  // These are indices into `workstations`, so the list must hold its six places in this order;
  // at() throws if it is too short.
  enum Workstation { kSink, kBoard, kPeeling, kIngredients, kMixingBowl, kRolling };
  // Indices into `targets` for the eyes, under the same rule, with five entries.
  enum Sight { kApples, kBowl, kTap, kWashing, kSlices };
  static constexpr float kWalkSeconds = 2;
  static constexpr float kFloor = -0.96F;

  void OnStart() override {
    // Read before any stage begins, since the stations are given this value as they open.
    easyLvl = EasyMode();
    CallAfter(1, {this, &MiniGame4::Stage_0});
  }

  void Stage_0() { OpenWithLaugh(Sound("am-71").Polish("am-84"), {this, &MiniGame4::Stage_1_0}); }

  // The apples go into the bowl, and the bowl into the sink.

  void Stage_1_0() {
    current_stage = Stages::stage_1;
    TalkThen(MarySays(72), {this, &MiniGame4::stageOne});
  }

  void stageOne() {
    LookAt(kApples);
    Talk(MarySays(easyLvl ? 73 : 74));
    for (const auto& apple : apples) apple->Activated(easyLvl);
  }

  void CountAppleInBowl() {
    // With three apples the first two reports return here. The third plays a closing sound, and
    // the bowl's turn comes after its length.
    if (++countAppleInBowl < appleCount) return;
    const float seconds = Voice(RandFinishSound()).Length();
    CallAfter(seconds, {this, &MiniGame4::Stage_2_0});
  }

  void Stage_2_0() {
    LookAt(kBowl);
    current_stage = Stages::stage_2;
    TalkThen(MarySays(75), {this, &MiniGame4::Stage_2_1});
  }

  void Stage_2_1() {
    if (easyLvl) Talk(MarySays(76));
    bowl->Activated(easyLvl);
    // The place on the table, noted before the bowl leaves for the sink; BringApplesToBoard()
    // flies it back there.
    bowlStartPosition = bowl->object().position();
  }

  // Washing.

  void Stage_3_0() {
    eyesScript->SetTarget(toCentre);
    FaceLeft(mama_racoon);
    MoveBy(mama_racoon, {-1, 0}, kWalkSeconds);
    // Runs when the camera has reached the sink. The stage is set ahead of the tap's opening, so
    // the tap's report finds stage_3.
    const auto arrive = [this] {
      current_stage = Stages::stage_3;
      LookAt(kTap);
      waterDispenserMiniGame4->Activated();
    };
    CameraToStation(kSink).OnComplete({this, arrive});
  }

  void Stage_4_0() {
    current_stage = Stages::stage_4;
    LookAt(kWashing);
    washApples->Activated();  // It says the stage's line itself.
  }

  // Peeling and slicing.

  Routine BringApplesToBoard() {
    constexpr float kCarrySeconds = 1.5F;
    eyesScript->SetTarget(toCentre);
    CameraTo(startWorkStation, 5).OnComplete({this, [this] { current_stage = Stages::stage_5; }});
    FaceRight(mama_racoon);
    // Takes back the step to the left from Stage_3_0(); both are relative, -1 and then +1.
    MoveBy(mama_racoon, {1, 0}, kWalkSeconds);
    // Undoes the scaling of the flight to the sink, in the same 1.5 s as the flight back.
    Scale(bowl, bowl->ScaleStart(), kCarrySeconds);
    // The wait keeps the basin in the picture until the bowl has left it.
    co_await Fly(bowl, {{-1.31F, 2.41F}, bowlStartPosition}, kCarrySeconds);

    washbasin->SetEnabled(false);
    CameraToStation(kBoard);
    co_await Seconds(Talk(MarySays(79)));
    Talk(MarySays(80));
    for (const auto& apple : appleInBoards) {
      apple->Activeted();
      // The apples set off one after another: three of them leave at 0, 0.1 and 0.2 s, and the
      // camera moves on at 0.3 s.
      co_await Seconds(0.1F);
    }
    CameraToStation(kPeeling);
    Move(mama_racoon, {-5, kFloor}, kWalkSeconds);
    // Peeling opens last, when all the apples have set off for the board.
    cleaninApple->Activeted();
  }

  // A plain function around the routine, so that NextStage() can return its call and it can be
  // registered like the other stages.
  void Stage_5_0() { Run(BringApplesToBoard()); }

  void CountApple(int& count, void (MiniGame4::*next)()) {
    // Equality lets the next stage start only once: with three apples the third report starts it,
    // and a fourth would do nothing.
    if (++count == appleCount) (this->*next)();
  }

  void Stage_6_0() {
    // Ends the peeling before the camera leaves for the board.
    cleaninApple->SetEnabled(false);
    Move(mama_racoon, {-2.57F, kFloor}, kWalkSeconds);
    const auto arrive = [this] {
      LookAt(kSlices);
      sliceApples->SetActive(true);
      peelApples->SetActive(false);
      current_stage = Stages::stage_6;
      TalkThen(MarySays(81), {this, [this] { sliceApplesScript->SetEnabled(true); }});
    };
    CameraToStation(kBoard).OnComplete({this, arrive});
  }

  // The dough.

  void Stage_7_0() {
    eyesScript->SetTarget(toCentre);
    current_stage = Stages::stage_7;
    CameraToStation(kIngredients);
    MoveBy(mama_racoon, {-4, 0}, kWalkSeconds);
    // The flour is handed over only after the line that goes with it.
    TalkThen(MarySays(83), {this, [this] { flourTap->Activated(easyLvl); }});
  }

  void Stage_8_0() { AskFor(spoonSugar, Stages::stage_8); }

  void AskFor(Handle<DragController> ingredient, Stages stage) {
    // The stage goes first, so that even a report made at once would be taken for this
    // ingredient's.
    current_stage = stage;
    ingredient->Activated(easyLvl);
  }

  void Mix(Stages stage) {
    current_stage = stage;
    const auto arrive = [this] {
      // The same whisk serves stage_10 and stage_13, so it is enabled and activated anew on each
      // arrival.
      whiskFirst->SetEnabled(true);
      whiskFirst->Activated(easyLvl);
    };
    CameraToStation(kMixingBowl).OnComplete({this, arrive});
  }

  void Stage_11_0() {
    current_stage = Stages::stage_11;
    // The eggs open when the camera is back at the ingredients, and unlike the other ingredients
    // they are not told the difficulty.
    CameraToStation(kIngredients).OnComplete({this, [this] { eggsController->Activate(); }});
  }

  void Stage_14() {
    // Set before the routine runs; the next report, after the rolling, then leaves the scene.
    current_stage = Stages::stage_14;
    bowl->object().SetPosition(bowlPosition->position());
    Run(BringDoughToBoard());
  }

  Routine BringDoughToBoard() {
    constexpr int kForward = 21;
    co_await CameraToStation(kIngredients);
    const Handle<Animator> whiskLeaving = whiskFirst->object().Get<Animator>();
    whiskLeaving->SetEnabled(true);
    // The whisk's leaving animation is waited out before the rolling pin appears and the bowl of
    // dough sets off.
    co_await CurrentAnimation(whiskLeaving);

    rollingPin->SetActive(true);
    // Adding the same amount to each sprite brings the whole bowl forward and keeps its parts in
    // order: 3 and 5 become 24 and 26.
    for (const auto& sprite : doughtBowl->AllBeneath<SpriteRenderer>()) sprite->order += kForward;
    Move(doughtBowl, doughtBowlPosition, timeMoveCamera).Eased(Ease::Linear);
    // Bowl and camera start together and take the same time at an even pace, so waiting for the
    // camera covers both. Vec2 leaves out the station's depth.
    co_await Move(mainCamera, Vec2(workstations.at(kRolling)->position()), timeMoveCamera).Eased(Ease::Linear);
    // The dough must be switched on before it is activated for the player.
    dough->object().SetActive(true);
    dough->Activated(easyLvl);
  }

  void LookAt(Sight sight) const { eyesScript->SetTarget(targets.at(sight)); }

  std::vector<Handle<MoveObjects>> apples;
  int appleCount = 0;
  Handle<Bowl> bowl;
  Handle<Object> bowlPosition;  ///< Out of the way of the dough.
  Handle<WaterDispenser> waterDispenserMiniGame4;
  Handle<WashingApples> washApples;
  Handle<SpriteRenderer> washbasin;
  Vec3 startWorkStation{0, 0, -10};
  std::vector<Handle<AppleInCuttingBoard>> appleInBoards;
  Handle<ApplePart> cleaninApple;
  Handle<Object> peelApples, sliceApples;
  Handle<SliceApples> sliceApplesScript;
  Handle<DragController> flourTap, spoonSugar, butterAndKnife, jarKefir, dough;
  Handle<Whisk> whiskFirst;
  Handle<EggsController> eggsController;
  Handle<Object> rollingPin, doughtBowl, doughtBowlPosition;
  Handle<EyesAdjuster> eyesScript;
  std::vector<Handle<Object>> targets;
  Handle<Object> toCentre;

  // Counted up from zero and not reset, so the stages that use them are meant to run once in a
  // scene.
  int countAppleInBowl = 0, countAppleInCuttingBoard = 0, countAppleStage6 = 0;
  Vec3 bowlStartPosition;
};

// Besides the fields, seven stages are registered as operations under names of their own; renaming
// a method does not change its string. The counters, `current_stage` and `bowlStartPosition` are
// left out, as they are set while the scene runs.
void MiniGame4::Describe(Schema<MiniGame4>& schema) {
  schema.Extends<ApplePieController>()
      .Field("apples", &MiniGame4::apples)
      .Field("appleCount", &MiniGame4::appleCount)
      .Field("bowl", &MiniGame4::bowl)
      .Field("bowlPosition", &MiniGame4::bowlPosition)
      .Field("waterDispenserMiniGame4", &MiniGame4::waterDispenserMiniGame4)
      .Field("washApples", &MiniGame4::washApples)
      .Field("washbasin", &MiniGame4::washbasin)
      .Field("startWorkStation", &MiniGame4::startWorkStation)
      .Field("appleInBoards", &MiniGame4::appleInBoards)
      .Field("cleaninApple", &MiniGame4::cleaninApple)
      .Field("peelApples", &MiniGame4::peelApples)
      .Field("sliceApples", &MiniGame4::sliceApples)
      .Field("sliceApplesScript", &MiniGame4::sliceApplesScript)
      .Field("flourTap", &MiniGame4::flourTap)
      .Field("spoonSugar", &MiniGame4::spoonSugar)
      .Field("butterAndKnife", &MiniGame4::butterAndKnife)
      .Field("jarKefir", &MiniGame4::jarKefir)
      .Field("dough", &MiniGame4::dough)
      .Field("whiskFirst", &MiniGame4::whiskFirst)
      .Field("eggsController", &MiniGame4::eggsController)
      .Field("rollingPin", &MiniGame4::rollingPin)
      .Field("doughtBowl", &MiniGame4::doughtBowl)
      .Field("doughtBowlPosition", &MiniGame4::doughtBowlPosition)
      .Field("eyesScript", &MiniGame4::eyesScript)
      .Field("targets", &MiniGame4::targets)
      .Field("toCentre", &MiniGame4::toCentre)
      .Operation("Stage_2_0", &MiniGame4::Stage_2_0)
      .Operation("Stage_3_0", &MiniGame4::Stage_3_0)
      .Operation("Stage_4_0", &MiniGame4::Stage_4_0)
      .Operation("Stage_5_0", &MiniGame4::Stage_5_0)
      .Operation("Stage_6_0", &MiniGame4::Stage_6_0)
      .Operation("Stage_7_0", &MiniGame4::Stage_7_0)
      .Operation("Stage_8_0", &MiniGame4::Stage_8_0);
}

REGISTER_COMPONENT(MiniGame4);
