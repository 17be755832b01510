/*
 * Leads from the camera's approach through two figures to the closing line, each stage started by
 * the end of the one before. Opening enables the first figure, whose OnFinish fades in rojerPart1,
 * and only after that fade is the second figure enabled. The second ends in the same way with
 * rojerPart2 and leads to Closing, which changes the scene.
 */
#include "game/minigames/painting/flag/MiniGame12.h"

#include "engine/graphics/Camera.h"
#include "engine/tween/Motions.h"
#include "game/story/steps/Steps.h"

namespace Nardo {
namespace {

constexpr float kCameraSeconds = 2;
constexpr float kFadeSeconds = 1;
constexpr float kRevealSeconds = 3;

}  // namespace

void MiniGame12::Describe(Schema<MiniGame12>& schema) {
  schema.Field("positionCamera", &MiniGame12::positionCamera)
      .Field("fader", &MiniGame12::fader)
      .Field("background1", &MiniGame12::background1)
      .Field("background2", &MiniGame12::background2)
      .Field("firstPart", &MiniGame12::firstPart)
      .Field("secondPart", &MiniGame12::secondPart)
      .Field("rojerPart1", &MiniGame12::rojerPart1)
      .Field("rojerPart2", &MiniGame12::rojerPart2);
}

void MiniGame12::OnStart() {
  firstPart->OnFinish.Add({this, &MiniGame12::FinishPart1});
  secondPart->OnFinish.Add({this, &MiniGame12::FinishPart2});
  Run(Opening());
}

Routine MiniGame12::Opening() {
  const Handle<Camera> camera = Camera::Main();
  co_await Seconds(1);
  // The move is not awaited, so it runs alongside the zoom; both last two seconds.
  Move(camera, Vec2(positionCamera->position()), kCameraSeconds).Eased(Ease::Linear);
  co_await Zoom(camera, positionCamera->scale().x, kCameraSeconds).Eased(Ease::Linear);
  co_await Fade(fader, 1, kFadeSeconds);
  // The backgrounds and the camera change while the fader is at full alpha, which hides the jump.
  // The waits up to the first figure add up to 1 + 2 + 1 + 1 + 1 = 6 seconds, from the opening
  // pause on.
  background1->SetActive(false);
  background2->SetActive(true);
  camera->object().SetPosition({0, 0, -10});
  camera->size = 5;
  co_await Fade(fader, 0, kFadeSeconds);
  co_await Seconds(1);
  firstPart->SetEnabled(true);
}

void MiniGame12::FinishPart1() {
  Reveal(rojerPart1, {this, [this] { secondPart->SetEnabled(true); }});
}

void MiniGame12::FinishPart2() {
  Reveal(rojerPart2, {this, [this] { Run(Closing()); }});
}

void MiniGame12::Reveal(Handle<Object> part, Callback<> then) {
  part->SetActive(true);
  FadeAll(part, 1, kRevealSeconds).OnComplete(std::move(then));
}

Routine MiniGame12::Closing() {
  co_await SayWhole(Sound("tb-75").Polish("tb-143_game"), 1);
  SwitchTo(Scenes::Scene45);
}

REGISTER_COMPONENT(MiniGame12);

}  // namespace Nardo
