/*
 * Takes a cast from touch to catch. MoveHook with a point starts the swing, and the routine of the
 * same name then throws a copy of the hook, reels it in and hands over to WhaleEatFish. Meanwhile
 * DrawRope and CatchFish keep the line and the fish on that copy for as long as isRope is set. The
 * derived game decides when isFishing allows another cast.
 */
#include "game/minigames/action/fishing/Angler.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/minigames/action/fishing/FishData.h"
#include "game/story/steps/Steps.h"

namespace {

constexpr float kWaterLine = 1;

Handle<Object> FishAt(Vec2 point) {
  for (const Handle<Collider>& collider : Physics::AllAt(point)) {
    if (collider->object().Get<FishData>()) return collider->object();
  }
  return nullptr;
}

}  // namespace

void Angler::Describe(Schema<Angler>& schema) {
  schema.Field("tumka", &Angler::tumka)
      .Field("tumkaAnimator", &Angler::tumkaAnimator)
      .Field("hook", &Angler::hook)
      .Field("startHookPosition", &Angler::startHookPosition)
      .Field("rope", &Angler::rope);
}

void Angler::OnStart() {
  Gestures::Listen(GestureKind::Start, this, &Angler::Tap);
  tumkaAnimator->speed = 1.5F;
  rope->order = 100;
  Sound("tb-68").Polish("tb-136").Play();
}

void Angler::MoveHook(Vec2 pos) {
  if (pos.y > kWaterLine || !isFishing) return;
  ChangeRotationTumka(pos);
  isFishing = false;
  tumkaAnimator->Play("Zakidon");
  tumkaAnimator->SetInt("state", -1);
  tumkaAnimator->SetBool("isContinue", false);
  mouseTouchPosition = pos;
  // Null when the touch met no fish, and then MayBite lets any fish bite.
  aim = FishAt(pos);
  // With onSwing the animator calls Hook at the right moment of the swing; otherwise the throw
  // starts here.
  if (!casting.onSwing) Hook();
}

Routine Angler::MoveHook() {
  OnCast();
  co_await Seconds(0.3F);
  ThrowHook();
  co_await Seconds(0.5F);
  Rotate(moveHook, {0, 0, 100}, 2).Delayed(0.75F);
  // A catch comes in three times as fast as an empty hook.
  co_await MoveX(moveHook, startHookPosition->position().x, isFish ? 0.5F : 1.5F);
  co_await Move(moveHook, startHookPosition, 1).Eased(Ease::Linear);
  // Comes before WhaleEatFish, so that the fish is no longer held to the hook when the game deals
  // with it.
  TakeHookBack();
  WhaleEatFish();
}

void Angler::ThrowHook() {
  Sound("Whip").Play();
  Sound("LineThrow").Play();
  tumkaAnimator->SetBool("cast_out", false);

  // The touched fish has swum on during the swing.
  if (aim) mouseTouchPosition = aim->Get<Collider>()->Bounds().centre();
  const Vec2 from(hook->position());
  const Vec2 way = mouseTouchPosition - from;
  moveHook = hook->Clone();
  moveHook->SetPosition(Vec3(from, 0));
  moveHook->SetLocalScale(0.75F);
  // The half turn sets the hook's picture against its flight: a throw straight down is -90 degrees
  // and gives 90.
  moveHook->SetAngles({0, 0, Degrees(std::atan2(way.y, way.x)) + 180});
  moveHook->Get<Collider>()->SetEnabled(true);  // The one on the rod catches nothing.
  hook->SetActive(false);
  Run(DrawRope());
  Move(moveHook, Vec3(mouseTouchPosition, -0.5F), casting.flightSeconds);
}

void Angler::TakeHookBack() {
  // Ends the loops of DrawRope and CatchFish, which test it before they touch moveHook again. It
  // must be cleared when the hook is destroyed.
  isRope = false;
  aim = nullptr;
  moveHook->Destroy();
  hook->SetActive(true);
  tumkaAnimator->SetBool("isFish", false);
  tumkaAnimator->SetInt("state", 0);
  tumkaAnimator->SetBool("isContinue", true);
}

// The line and the catch follow at the end of each frame, when the hook and the rod have made their moves.
Routine Angler::DrawRope() {
  rope->object().SetActive(true);
  isRope = true;
  while (isRope) {
    rope->points = {Vec2(hook->position()), Vec2(moveHook->position())};
    co_await EndOfFrame();
  }
  rope->object().SetActive(false);
  Log::Info("End DrawRope::IEnumerator");
}

Routine Angler::CatchFish(Handle<Object> bitten) {
  isFish = true;
  fish = bitten;
  tumkaAnimator->SetBool("isFish", true);
  // The fish's own swimming would otherwise keep pulling it away from the hook.
  Tweens::Of(fish).Kill();
  CheckFish(fish);
  while (isRope) {
    // Half a unit below the hook.
    fish->SetPosition(Vec3(Vec2(moveHook->position()) - Vec2(0, 0.5F), -1));
    fish->SetAngles(moveHook->angles());
    co_await EndOfFrame();
  }
}

void Angler::ScaleFish() {
  if (fish) Scale(fish, 0.5F, 0.5F);
}
