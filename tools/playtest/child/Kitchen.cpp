/*
 * Plays four kitchen scenes. Three of the strategies choose a gesture from the controller's
 * current stage and the twinkling object, while FillThePie only looks for a touchable slice.
 * Bring, WorkTheDough and Stir replace their drags with one tap in easy mode.
 */
#include "engine/scene/World.h"
#include "game/minigames/kitchen/apple_pie/MoveObjects.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

/// The middle of where it can be touched.
Vec2 Spot(Handle<Object> thing) { return ScreenPoint(thing->Get<Collider>()->Bounds().centre()); }

/// The first thing with that tag that can be touched.
Handle<Object> Touchable(std::string_view tag) {
  for (const Handle<Object>& thing : World::FindTagged(tag)) {
    if (thing->Get<Collider>()->live()) return thing;
  }
  return {};
}

/// Whatever twinkles because it waits for the player.
Handle<Object> Twinkling() {
  const Handle<Object> twinkle = World::Find("Cue/Twinkle");
  // The twinkle sits under a Cue, which sits under the thing itself, hence two steps up.
  return twinkle ? twinkle->parent()->parent() : nullptr;
}

// Outside easy mode the target is looked up as well, and something touchable must carry that tag,
// as Spot reads its collider.
Routine Bring(Hand& hand, Handle<Object> thing, std::string_view targetTag) {
  if (EasyMode()) {
    co_await hand.Tap(Spot(thing));
  } else {
    co_await hand.Drag(Spot(thing), Spot(Touchable(targetTag)));
  }
}

Routine WorkTheDough(Hand& hand) {
  const Vec2 middle(World::Find("Board")->position());
  co_await Seconds(0.3F);
  // Asked after the wait, so a voice that starts during it still stops the gesture.
  if (VoiceSpeaking()) co_return;
  if (EasyMode()) {
    co_await hand.Tap(ScreenPoint(middle));
  } else {
    co_await hand.Drag(ScreenPoint(middle + Vec2(0, 1)), ScreenPoint(middle - Vec2(0, 1)));
  }
  co_await Seconds(0.5F);
}

Routine Stir(Hand& hand) {
  const Vec2 middle = Touchable("miniGame4/bowlFlour")->Get<Collider>()->Bounds().centre();
  const Vec2 left = ScreenPoint(middle - Vec2(1.2F, 0));
  const Vec2 right = ScreenPoint(middle + Vec2(1.2F, 0));
  if (EasyMode()) {
    co_await hand.Tap(left);
  } else {
    // Five points make four crossings, each 2.4 world units wide.
    co_await hand.Stroke({left, right, left, right, left}, 0.25F);
  }
}

Routine PrepareThePie(Hand& hand) {
  using enum KitchenController::Stages;
  const auto stage = KitchenController::instance()->current_stage;
  const Handle<Object> thing = Twinkling();
  if (stage == stage_5) {
    const Handle<Object> curl = Touchable("appleTap2");
    // appleTap1 is looked for only when no appleTap2 can be touched.
    if (const auto peel = curl ? curl : Touchable("appleTap1")) co_await hand.Hold(Spot(peel), 0.2F);
  } else if (stage == stage_6) {
    co_await hand.Tap(Spot(Touchable("CuttingBoard")));
    co_await Seconds(1);
  } else if (stage == stage_14 && (World::Find("Rolling") || (thing && !Touchable("CuttingBoard")))) {
    co_await WorkTheDough(hand);
  } else if (!thing) {
    // The branches above can act without a twinkle. Those below wait for one, and Bring, Hold and
    // Tap need its collider.
    co_await Seconds(0.3F);
  } else if (stage == stage_1 || stage == stage_2) {
    co_await Bring(hand, thing, stage == stage_1 ? "bowl" : "sink");
  } else if (stage == stage_3) {
    co_await hand.Hold(Spot(thing), 4);
  } else if (stage == stage_4 || stage == stage_11) {
    co_await hand.Tap(Spot(thing));
  } else if (stage == stage_10 || stage == stage_13) {
    co_await Stir(hand);
  } else {
    // Stage 14 gets here only with a twinkle, a touchable cutting board and no Rolling object;
    // otherwise the dough branch takes it.
    co_await Bring(hand, thing, stage == stage_14 ? "CuttingBoard" : "miniGame4/bowlFlour");
  }
}

Routine FillThePie(Hand& hand) {
  co_await Seconds(0.5F);
  co_await Silence();
  if (const auto slice = Touchable("miniGame4/apple")) co_await Bring(hand, slice, "dish");
}

Routine BakeThePie(Hand& hand) {
  using enum KitchenController::Stages;
  const auto stage = KitchenController::instance()->current_stage;
  const Handle<Object> thing = Twinkling();
  // Rolling is checked before the twinkle, so up to stage_2 the dough comes before any bringing.
  if (stage <= stage_2 && World::Find("Rolling")) {
    co_await WorkTheDough(hand);
  } else if (thing && stage == stage_4) {
    co_await hand.Tap(Spot(thing));
  } else if (thing) {
    co_await Bring(hand, thing, "oven");
  }
}

Routine CookTheSoup(Hand& hand) {
  using enum KitchenController::Stages;
  const auto stage = KitchenController::instance()->current_stage;
  const Handle<Object> thing = Twinkling();
  if (thing && stage == stage_1) {
    co_await hand.Hold(Spot(thing), 4);
  } else if (thing) {
    co_await hand.Tap(Spot(thing));
  } else if (stage == stage_4 || stage == stage_8) {
    // Without a twinkle only these two stages have something to tap; in the others the run just
    // waits.
    co_await hand.Tap(Spot(Touchable(stage == stage_4 ? "CuttingBoard" : "bowler")));
  }
  co_await Seconds(0.8F);
}

CHILD_STRATEGY(CookTheSoup, "mini_game2");
CHILD_STRATEGY(PrepareThePie, "mini_game4");
CHILD_STRATEGY(FillThePie, "mini_game4_2");
CHILD_STRATEGY(BakeThePie, "mini_game4_3");

}  // namespace
}  // namespace playtest
