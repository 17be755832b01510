/*
 * Steers the ship between lanes and settles what happens when it meets gold or junk. A gesture
 * goes through MoveTo, which chooses the lane and moves the ship's height, and then through
 * Steered, which changes scale and drawing layer. They share nowPositionShip, which changes before
 * the ship arrives. Overlaps lead to TakeGold, which feeds the heap and the phrases, or to Fail,
 * which counts hits.
 */
#include "game/minigames/action/lanes/ShipController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/World.h"
#include "engine/tween/Motions.h"
#include "game/minigames/action/lanes/Lanes.h"
#include "game/minigames/action/lanes/TargetGenerator.h"
#include "game/toolkit/scenekit/Constants.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

namespace Lanes {
namespace {

// Shared by the move in height, the change of scale and the wait in ScaleShip, so that the three
// keep the same time.
constexpr float kLaneMoveSeconds = 1.5F;
constexpr float kBetweenPhrases = 4;

}  // namespace

void ShipController::Describe(Schema<ShipController>& schema) {
  using Self = ShipController;
  schema.Field("controller", &Self::controller)
      .Field("movePosition", &Self::movePosition)
      .Field("scales", &Self::scales)
      .Field("mainCamera", &Self::mainCamera)
      .Field("health", &Self::health)
      .Field("flag", &Self::flag)
      .Field("dust", &Self::dust)
      .Field("goldInShip", &Self::goldInShip)
      .Field("goldHeights", &Self::goldHeights)
      .Field("treasures", &Self::treasures)
      .Field("tolbo", &Self::tolbo)
      .Field("delta", &Self::delta)
      .Operation("ScaleNewShip", &Self::ScaleNewShip);
}

Handle<ShipController> ShipController::Instance() { return World::Find<ShipController>(Inactive::Include); }

void ShipController::OnCreate() {
  isEasy = EasyMode();
  flag->Play("flag2");
  randomSound = {Sound("tb-79").Polish("tb-147"), Sound("tb-80").Polish("tb-148"), Sound("tb-81").Polish("tb-149")};
}

void ShipController::OnStart() {
  // Place 1 must agree with the starting value of nowPositionShip, from which the first move
  // counts and SetLayer takes the layer.
  object().SetPosition(movePosition.at(1)->position());
  SetLayer();
}

void ShipController::OnEnable() {
  _callOne = false;
  Gestures::Listen(GestureKind::Start, this, &ShipController::Tap);
  Gestures::Listen(GestureKind::SwipeEnd, this, &ShipController::Swipe);
}

// The icons stay as they are until the game fills them again.
void ShipController::OnDisable() { healthCounter = 0; }

void ShipController::SetFullHelth() {
  healthCounter = 0;
  for (const Handle<Object>& icon : health) icon->SetActive(true);
}

void ShipController::ScaleNewShip() {
  const float scale = scales.at(nowPositionShip);
  controller->AddTweenToStack(Scale(object(), Vec3(scale, scale, 1), kLaneMoveSeconds));
}

void ShipController::Swipe(const Gesture& gesture) {
  if (isEasy) return;
  const int before = nowPositionShip;
  if (gesture.direction == SwipeDirection::Up) MoveTo(before + 1);
  if (gesture.direction == SwipeDirection::Down) MoveTo(before - 1);
  Steered(nowPositionShip > before);
}

// Measured from the ship's present height, even between two lanes. With delta 0.75 and the ship at
// height 0, a touch at 0.5 does nothing, one at 1 goes a lane up, and one at -3 only a single lane
// down.
void ShipController::Tap(const Gesture& gesture) {
  // A treasure or a button answers the touch itself.
  if (!isEasy || gesture.IsOnTag("treasure") || gesture.IsOnTag("button")) return;
  const Vec2 touch = Camera::Main()->ScreenToWorld(gesture.screenPoint);
  const int before = nowPositionShip;
  // The ship is read again in between, so that a touch far below it never moves it up and back.
  if (touch.y > object().position().y + delta) MoveTo(before + 1);
  if (touch.y < object().position().y - delta) MoveTo(nowPositionShip - 1);
  Steered(nowPositionShip > before);
}

void ShipController::MoveTo(int position) {
  if (position < 0 || position >= static_cast<int>(movePosition.size())) return;
  // Changed at once, while the ship is still on its way, so a second gesture in mid-move counts
  // from the lane it is heading for.
  nowPositionShip = position;
  controller->AddTweenToStack(MoveY(object(), movePosition.at(position)->position().y, kLaneMoveSeconds));
}

void ShipController::Steered(bool upward) {
  // An earlier wait must not outlive a new gesture. After two moves up, one second apart, the
  // first routine would set the second lane's layer half a second into that move instead of at its
  // end.
  moveShip.Stop();
  moveShip = Run(ScaleShip(upward));
}

// Going up, it passes behind the lane that it leaves only once it is there.
Routine ShipController::ScaleShip(bool upward) {
  Sound("Zvyk_zaleta").Play();
  ScaleNewShip();
  if (upward) co_await Seconds(kLaneMoveSeconds);
  SetLayer();
}

void ShipController::SetLayer() const {
  const SortingLayer layer = LaneOfShip(nowPositionShip).layer;
  MyUtilClass::SetSortingLayerToBody(object(), layer);
  TargetGenerator::ChangeSortingLayerParticals(object(), layer);
}

void ShipController::OnOverlap(Collider& other) {
  const Handle<Object> thing(other.object());
  if (thing->tag() == "gold") treasures ? thing->SetActive(false) : TakeGold(thing);
  if (thing->tag() == "trash") {
    Fail();
    thing->SetActive(false);
  }
}

void ShipController::TakeGold(Handle<Object> gold) {
  Sound("gold").Play();
  ++countGold;
  // The gold is already counted here, but stays visible for 0.3 seconds while it shrinks into the
  // ship; only then is it hidden.
  Move(gold, object().position() + Vec3(0, 1.F / 3, 0), 0.3F).OnComplete({this, [this, gold] {
                                                                            gold->SetActive(false);
                                                                            RandomPhraseAfterGold();
                                                                          }});
  Scale(gold, gold->scale() / 2.F, 0.3F);
  UpGold();
}

void ShipController::TakeTreasure() {
  ++countGold;
  UpGold();
}

void ShipController::Fail() {
  ShakePosition(mainCamera, 1, {.strength = 1, .vibrato = 10, .randomness = 90});
  dust->Play();
  Sound("ship_damage").Play();
  // Hits one to three hide icons 0, 1 and 2. After that the counter stays at 3, so later hits
  // shake the camera but never reach past the third icon.
  if (healthCounter <= 2) health.at(healthCounter++)->SetActive(false);
  // Since the counter stays at 3, the flag is what keeps a fourth hit from asking for the pause
  // again.
  if (!_callOne && healthCounter == 3 && !controller->GameIsOver()) {
    _callOne = true;
    controller->Pause();
  }
}

// The heap rises at the first, third and fifth gold only.
void ShipController::UpGold() {
  // Halving turns counts 1, 3 and 5 into indices 0, 1 and 2; with three heights, count 7 gives 3
  // and is turned away.
  const int step = countGold / 2;
  if (countGold % 2 == 0 || step >= static_cast<int>(goldHeights.size())) return;
  MoveLocalY(goldInShip, goldHeights.at(step), 0.2F);
}

void ShipController::RandomPhraseAfterGold() {
  if (Time::Now() - timeLastSound <= kBetweenPhrases) return;
  const Line& phrase = Random::Pick(randomSound);
  const float seconds = phrase.Play();
  talkCoroutine.Stop();
  talkCoroutine = Run(TalkPhrase(seconds));
  // This is when the phrase will end, not when it began: one started at 10 that lasts 2 seconds
  // keeps further gold silent until after 16.
  timeLastSound = Time::Now() + seconds;
}

Routine ShipController::TalkPhrase(float seconds) {
  tolbo->SetBool("TalkBool", true);
  co_await Seconds(seconds);
  tolbo->SetBool("TalkBool", false);
}

REGISTER_COMPONENT(ShipController);

}  // namespace Lanes
