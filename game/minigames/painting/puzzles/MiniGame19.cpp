#include "game/ProjectScripts/Map/UpdateProgress.h"
#include "game/minigames/painting/puzzles/PuzzleController.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/Constants.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

namespace Nardo {

/// Tumka pieces the plan together: she says what to do, and the puzzles come in one after the other. No story follows
/// on the map, so the game itself counts as won when the last puzzle is complete.
class MiniGame19 : public Component {
 public:
  static void Describe(Schema<MiniGame19>& schema) {
    schema.Field("flag", &MiniGame19::flag)
        .Field("puzzleControllers", &MiniGame19::puzzleControllers)
        .Field("tolbo", &MiniGame19::tolbo)
        .Field("won", &MiniGame19::won);
  }

 private:
  void OnCreate() override { flag->Play("flag2"); }

  void OnStart() override {
    easyMode = EasyMode();
    PuzzleController::onFinish().Add({this, &MiniGame19::PartPuzzleComplete});
    tolboAnim = tolbo->GetBeneath<Animator>();
    MyUtilClass::SetSortingLayerToBody(tolbo, SortingLayer::DownRacon);
    Run(Opening());
  }

  void OnDestroy() override { PuzzleController::onFinish().Remove({this, &MiniGame19::PartPuzzleComplete}); }

  Routine Opening() {
    co_await Seconds(0.5F);
    tolboAnim->SetBool("TalkBool", true);
    co_await Say(Voice("tb-103").Polish("tb-171"));
    co_await Say(Voice(easyMode ? "tb-104" : "tb-105").Polish(easyMode ? "tb-172" : "tb-173"));
    tolboAnim->SetBool("TalkBool", false);
    puzzleControllers.at(indexPuzzle)->object().SetActive(true);
  }

  void PartPuzzleComplete() {
    if (++indexPuzzle < puzzleControllers.size()) {
      puzzleControllers[indexPuzzle]->object().SetActive(true);
      return;
    }
    won->SetEnabled(true);
    Run(Closing());
  }

  Routine Closing() {
    tolboAnim->SetBool("TalkBool", true);
    co_await Say(Voice("tb-106").Polish("tb-174"));
    tolboAnim->SetBool("TalkBool", false);
    co_await Seconds(0.5F);
    SwitchTo(Scenes::MapScene);
  }

  Handle<Animator> flag;
  /// In the order in which they are played; each starts switched off.
  std::vector<Handle<PuzzleController>> puzzleControllers;
  Handle<Object> tolbo;
  /// Switched on when the last puzzle is complete, it opens the next point of the map.
  Handle<UpdateProgress> won;

  Handle<Animator> tolboAnim;
  std::size_t indexPuzzle = 0;
  bool easyMode = true;
};

REGISTER_COMPONENT(MiniGame19);

}  // namespace Nardo
