/*
 * Runs the closing scene as a chain of seven stages, each of which records itself in current_stage
 * before it starts its work. NextStage reads that value to pick the following step, so a station
 * need only report that it is done. Stage 3 differs: it plays an animation and goes on by its own
 * timer. The pie serves twice, going into the oven in stage 5 and coming out in stage 7, and its
 * second report leads to the next scene.
 */
#include "framework/ads/AdsManager.h"
#include "game/minigames/kitchen/apple_pie/ApplePieController.h"
#include "game/minigames/kitchen/ingredients/Pie.h"
#include "game/minigames/kitchen/tap/Clock.h"
#include "game/minigames/kitchen/tap/PlateMiniGame4.h"

/// The last scene of the apple pie: its top is rolled and cut into strips, and it is baked.
class MiniGame4_3 : public ApplePieController {
 public:
  static void Describe(Schema<MiniGame4_3>& schema);

  void NextStage() override {
    switch (current_stage) {
      case Stages::stage_1:
        return Stage_2();
      case Stages::stage_2:
        return Stage_3_0();
      case Stages::stage_3:
        return Stage_4();
      case Stages::stage_4:
        return Stage_5();
      case Stages::stage_5:
        return Stage_6();
      case Stages::stage_6:
        return Stage_7();
      case Stages::stage_7:
        return SwitchTo(Scenes::Scene4F);
      default:
        return;
    }
  }

 private:
  enum Workstation { kBoard, kPie, kOven };

  void OnStart() override {
    // Read once, two seconds before stage 1, and kept until stage 5 hands it to the pie.
    easyLvl = EasyMode();
    CallAfter(2, {this, [this] { Run(Stage_1()); }});
  }

  // The loose dough and pin travel one after the other, then the combined station takes their
  // place. The swap has to follow both waits, or the pieces would vanish on their way.
  Routine Stage_1() {
    current_stage = Stages::stage_1;
    co_await Fly(dough, {doughAnglePositionOnCuttingBoard, doughCuttingBoardPosition}, 1);
    co_await Move(rollingPin, rollingPinPositionToStart, 1).Eased(Ease::Linear);
    doughAndRollingPin->SetActive(true);
    rollingPin->SetActive(false);
    dough->SetActive(false);
  }

  void Stage_2() {
    current_stage = Stages::stage_2;
    doughCuttingStrips->SetActive(true);
  }

  void Stage_3_0() {
    current_stage = Stages::stage_3;
    AdsManager::HideSmallBanner();
    // Runs when the camera has arrived, so the strips stay on the board while it is still moving
    // away from them.
    const auto layStrips = [this] {
      doughCuttingStrips->SetActive(false);
      PieAnimator->SetEnabled(true);
      // Half a second of rest follows the clip: one of 3 seconds brings Stage_4 after 3.5, counted
      // from the camera's arrival.
      CallAfter(LenthAnimation(PieAnimator) + 0.5F, {this, &MiniGame4_3::Stage_4});
    };
    CameraToStation(kPie).OnComplete({this, layStrips});
  }

  void Stage_4() {
    current_stage = Stages::stage_4;
    // The banner hidden in stage 3 comes back here, and the plate is made active only now, once
    // the oven is in view.
    const auto arrive = [this] {
      AdsManager::ShowSmallBanner(BannerPosition::BottomLeft);
      plate->Active();
    };
    CameraToStation(kOven).OnComplete({this, arrive});
  }

  void Stage_5() {
    current_stage = Stages::stage_5;
    pie->Activated(easyLvl);
  }

  void Stage_6() {
    current_stage = Stages::stage_6;
    clock->Activated();
  }

  void Stage_7() {
    current_stage = Stages::stage_7;
    pie->MoveInPlate();
  }

  Handle<Object> dough, doughAnglePositionOnCuttingBoard, doughCuttingBoardPosition;
  Handle<Object> rollingPin, rollingPinPositionToStart;
  Handle<Object> doughAndRollingPin, doughCuttingStrips;  ///< These stations start when they are switched on.
  Handle<Animator> PieAnimator;
  Handle<PlateMiniGame4> plate;
  Handle<Pie> pie;
  Handle<Kitchen::Clock> clock;
};

void MiniGame4_3::Describe(Schema<MiniGame4_3>& schema) {
  schema.Extends<ApplePieController>()
      .Field("dough", &MiniGame4_3::dough)
      .Field("doughAnglePositionOnCuttingBoard", &MiniGame4_3::doughAnglePositionOnCuttingBoard)
      .Field("doughCuttingBoardPosition", &MiniGame4_3::doughCuttingBoardPosition)
      .Field("rollingPin", &MiniGame4_3::rollingPin)
      .Field("rollingPinPositionToStart", &MiniGame4_3::rollingPinPositionToStart)
      .Field("doughAndRollingPin", &MiniGame4_3::doughAndRollingPin)
      .Field("doughCuttingStrips", &MiniGame4_3::doughCuttingStrips)
      .Field("PieAnimator", &MiniGame4_3::PieAnimator)
      .Field("plate", &MiniGame4_3::plate)
      .Field("pie", &MiniGame4_3::pie)
      .Field("clock", &MiniGame4_3::clock)
      .Operation("Stage_2", &MiniGame4_3::Stage_2)
      .Operation("Stage_3_0", &MiniGame4_3::Stage_3_0)
      .Operation("Stage_4", &MiniGame4_3::Stage_4)
      .Operation("Stage_5", &MiniGame4_3::Stage_5)
      .Operation("Stage_6", &MiniGame4_3::Stage_6);
}

REGISTER_COMPONENT(MiniGame4_3);
