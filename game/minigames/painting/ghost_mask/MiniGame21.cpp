/*
 * Chains three figures, a puzzle and a closing speech through callbacks. A figure's OnFinish fades
 * one cover out, and the end of that fade enables the next figure or, after the third, runs Mask,
 * which shows the puzzle. PuzzleController's event then starts Closing. OnStart subscribes before
 * Opening enables the first figure, and OnDestroy undoes the subscriptions.
 */
#include "game/minigames/painting/ghost_mask/MiniGame21.h"

#include "engine/device/Store.h"
#include "game/minigames/painting/puzzles/PuzzleController.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/Constants.h"

namespace Nardo {
namespace {

constexpr float kUncoverSeconds = 1;

}  // namespace

void MiniGame21::Describe(Schema<MiniGame21>& schema) {
  schema.Field("firstPart", &MiniGame21::firstPart)
      .Field("secondPart", &MiniGame21::secondPart)
      .Field("thirdPart", &MiniGame21::thirdPart)
      .Field("maskPart1", &MiniGame21::maskPart1)
      .Field("maskPart2", &MiniGame21::maskPart2)
      .Field("maskPart3", &MiniGame21::maskPart3)
      .Field("paint", &MiniGame21::paint)
      .Field("wholeMask", &MiniGame21::wholeMask)
      .Field("tumka", &MiniGame21::tumka);
}

void MiniGame21::OnStart() {
  // Read once here and kept for Mask, which chooses the spoken instruction by it; a stored 1 means
  // the easy mode.
  isEasyMode = Store::GetInt(Constants::LVL_MODE) == 1;
  firstPart->OnFinish.Add({this, &MiniGame21::FinishPart1});
  secondPart->OnFinish.Add({this, &MiniGame21::FinishPart2});
  thirdPart->OnFinish.Add({this, &MiniGame21::FinishPart3});
  PuzzleController::onFinish().Add({this, &MiniGame21::FinishedThePaintedMask});
  Run(Opening());
}

void MiniGame21::OnDestroy() {
  // A figure may be gone before this object is, so each is tested first. The puzzle's event is
  // reached through no handle of this object and needs no test.
  if (firstPart) firstPart->OnFinish.Remove({this, &MiniGame21::FinishPart1});
  if (secondPart) secondPart->OnFinish.Remove({this, &MiniGame21::FinishPart2});
  if (thirdPart) thirdPart->OnFinish.Remove({this, &MiniGame21::FinishPart3});
  PuzzleController::onFinish().Remove({this, &MiniGame21::FinishedThePaintedMask});
}

Routine MiniGame21::Opening() {
  co_await Seconds(1);
  co_await Say(Voice("tb-110").Polish("tb-178"));
  firstPart->SetEnabled(true);
}

void MiniGame21::FinishPart1() {
  Uncover(maskPart1, {this, [this] { secondPart->SetEnabled(true); }});
}

void MiniGame21::FinishPart2() {
  Uncover(maskPart2, {this, [this] { thirdPart->SetEnabled(true); }});
}

void MiniGame21::FinishPart3() {
  // The cover is switched on before its fade, which would not be seen on an inactive object.
  maskPart3->SetActive(true);
  Uncover(maskPart3, {this, [this] { Run(Mask()); }});
}

void MiniGame21::Uncover(Handle<Object> part, Callback<> then) {
  FadeAll(part, 0, kUncoverSeconds).OnComplete(std::move(then));
}

Routine MiniGame21::Mask() {
  co_await Say(Voice("tb-111").Polish("tb-179"));
  // This line is not awaited, so the puzzle appears along with the instruction and not after it.
  Voice(isEasyMode ? "tb-104" : "tb-105").Polish(isEasyMode ? "tb-172" : "tb-173").Play();
  paint->SetActive(true);
}

void MiniGame21::FinishedThePaintedMask() { Run(Closing()); }

Routine MiniGame21::Closing() {
  wholeMask->SetActive(true);
  tumka->SetBool("JoyBool", true);
  co_await SayWhole(Voice("tb-112").Polish("tb-180"), 1);
  SwitchTo(Scenes::Scene85);
}

REGISTER_COMPONENT(MiniGame21);

}  // namespace Nardo
