/*
 * Takes a loose piece from its start to its slot and hands it to the puzzle. A tap, or a drop near
 * enough, sets isFinish, which blocks further input, and both go through Land, whose end calls
 * Settle and then JoinThePicture, where the controller is told. ChangePartPuzzle overrides Dropped
 * and Settle to leave the slot glowing and switch partOff off.
 */
#include "game/minigames/painting/puzzles/PartPuzzle.h"

#include "engine/device/Store.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Motions.h"
#include "game/minigames/painting/puzzles/PuzzleController.h"
#include "game/story/steps/Line.h"
#include "game/toolkit/scenekit/Constants.h"

namespace Nardo {
namespace {

/// How near the slot a dragged piece must be let go.
constexpr float kReach = 1;
constexpr float kGlowSeconds = 1;
constexpr float kGlowDim = 0.5F;

}  // namespace

void PartPuzzle::Describe(Schema<PartPuzzle>& schema) {
  schema.Extends<MainPartController>()
      .Field("timeMove", &PartPuzzle::timeMove)
      .Field("controller", &PartPuzzle::controller)
      .Field("offset", &PartPuzzle::offset);
}

void PartPuzzle::OnStart() {
  isEasyMode = Store::GetInt(Constants::LVL_MODE) == 1;
  startPosition = object().localPosition();
  startScale = object().localScale();
  glowing = Fade(glow->Get<SpriteRenderer>(), kGlowDim, kGlowSeconds).Looped(Tween::kForever, LoopKind::ToAndFro);
}

void PartPuzzle::OnClick() {
  if (!isEasyMode || isFinish) return;
  // Set before the flight, so that a second tap during it cannot start another.
  isFinish = true;
  Land();
}

void PartPuzzle::OnPress(Vec2 /*point*/) {
  if (!isEasyMode && !isFinish) object().SetLocalScale(glow->scale());
}

void PartPuzzle::OnDrag(Vec2 point) {
  if (!isEasyMode && !isFinish) object().SetPosition(Vec3(point + Vec2(offset), 0));
}

void PartPuzzle::OnRelease(Vec2 /*point*/) {
  if (isEasyMode || isFinish) return;
  // Depth counts here as well, since these positions have three dimensions and a dragged piece is
  // held at z 0.
  if (glm::distance(object().position(), glow->position()) > kReach) {
    object().SetLocalScale(startScale);
    object().SetLocalPosition(startPosition);
    return;
  }
  isFinish = true;
  // The default 0.5 becomes 0.25 seconds; isFinish keeps a later release from halving it again.
  timeMove *= 0.5F;
  Dropped();
  Land();
}

void PartPuzzle::Dropped() { StopGlowing(); }

void PartPuzzle::Land() {
  Sound("Zvyk_zaleta").Play();
  Scale(object(), glow->scale(), timeMove);
  Move(object(), glow, timeMove).Eased(Ease::Linear).OnComplete({this, [this] { Settle(); }});
}

void PartPuzzle::Settle() {
  // A tapped piece does not go through Dropped, so its slot glows until this point.
  StopGlowing();
  object().SetAngles(glow->angles());
  JoinThePicture();
}

void PartPuzzle::JoinThePicture() {
  object().Get<SpriteRenderer>()->sortingLayer = SortingLayer::DownRacon;
  object().SetPosition(glow->position());
  object().SetParent(glow->parent());
  // The controller is told only after the piece has its final place and parent.
  controller->PartFound(*this);
  SetEnabled(false);
}

void PartPuzzle::StopGlowing() {
  glowing.Kill();
  glow->Get<SpriteRenderer>()->SetEnabled(false);
}

void ChangePartPuzzle::Describe(Schema<ChangePartPuzzle>& schema) {
  schema.Extends<PartPuzzle>().Field("partOff", &ChangePartPuzzle::partOff);
}

void ChangePartPuzzle::Settle() {
  partOff->SetActive(false);
  JoinThePicture();
}

REGISTER_COMPONENT(PartPuzzle);
REGISTER_COMPONENT(ChangePartPuzzle);

}  // namespace Nardo
