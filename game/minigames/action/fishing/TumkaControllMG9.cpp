/*
 * Runs the fishing from the whale, who swims between two ends until a cast stops him. CheckFish
 * has the fish controller judge the catch, and WhaleEatFish relies on that verdict to choose
 * between swallowing and spitting out. Both begin with the same toss into his mouth and finish in
 * GoOn, which sets him swimming again.
 */
#include "game/minigames/action/fishing/TumkaControllMG9.h"

#include "game/story/steps/Steps.h"

namespace {

constexpr float kLeftEnd = -19.5F, kRightEnd = 18;
constexpr float kStroke = 0.01F;  // How far the whale swims in a frame.

}  // namespace

void TumkaControllMG9::Describe(Schema<TumkaControllMG9>& schema) {
  schema.Extends<Angler>()
      .Field("fishController", &TumkaControllMG9::fishController)
      .Field("fxPlayer", &TumkaControllMG9::fxPlayer)
      .Field("whale", &TumkaControllMG9::whale)
      .Field("whaleAnimator", &TumkaControllMG9::whaleAnimator)
      .Field("whaleEatPosition", &TumkaControllMG9::whaleEatPosition)
      .Field("fishUpPosition", &TumkaControllMG9::fishUpPosition)
      .Field("fishOutPosition", &TumkaControllMG9::fishOutPosition)
      .Field("moveDirection", &TumkaControllMG9::moveDirection)
      .Field("isLeft", &TumkaControllMG9::isLeft);
}

void TumkaControllMG9::OnStart() {
  Angler::OnStart();
  CallAfter(3, [] { Sound("tb-69").Polish("tb-137").Play(); });
}

void TumkaControllMG9::OnUpdate() {
  if (!isMoveWhale) return;
  const float x = whale->position().x;
  // Read before the turn, so the turning frame still steps outwards: from -19.5 he goes to -19.51,
  // then back. Each end is tested only on the way towards it, so he does not turn again there.
  const bool leftwards = moveDirection == Direction::left;
  if (leftwards && x <= kLeftEnd) TurnWhale(Direction::right);
  if (!leftwards && x >= kRightEnd) TurnWhale(Direction::left);
  whale->MoveBy({leftwards ? -kStroke : kStroke, 0});
}

void TumkaControllMG9::TurnWhale(Direction direction) {
  moveDirection = direction;
  direction == Direction::left ? FaceLeft(whaleAnimator) : FaceRight(whaleAnimator);
}

void TumkaControllMG9::ChangeRotationTumka(Vec2 touchPos) {
  const float x = tumka->position().x;
  // While isLeft is true, she turns only for a touch more than 2 to her right: standing at 1, she
  // ignores 2.5 and turns for 3.5. While it is false, any touch to the left of her turns her.
  if (isLeft ? touchPos.x <= x + 2 : touchPos.x >= x) return;
  isLeft = !isLeft;
  tumka->TurnBy({0, 180, 0});
}

void TumkaControllMG9::WhaleEatFish() {
  if (!std::exchange(isFish, false)) return GoOn();
  Run(fishController->GetIsTrueFish() ? Swallow() : SpitOut());
}

// The name is taken by value because the routine and its delayed call use it after the caller has
// moved on.
Routine TumkaControllMG9::TossIntoMouth(std::string eating) {
  const Vec3 top((fish->position().x + whaleEatPosition->position().x) / 2, fishUpPosition->position().y, 0);
  CallAfter(0.5F, {this, [this, eating] { whaleAnimator->Play(eating); }});
  co_await FollowPath(fish, {top, whaleEatPosition}, 1).Eased(Ease::Linear);
  fxPlayer->PlaySound(0, false);
  // Hidden and not destroyed, because SpitOut shows it again.
  fish->SetActive(false);
}

Routine TumkaControllMG9::Swallow() {
  Rotate(fish, {0, 0, -90}, 0.5F).Delayed(0.5F);
  co_await TossIntoMouth("food");
  whaleAnimator->Play("whale_speak");
  EndSpeechWith(Sound("md-17").Polish("md-23"));
  GoOn();
}

Routine TumkaControllMG9::SpitOut() {
  // Begins as the fish vanishes, so it has turned out of sight before it reappears 1.5 seconds
  // later.
  Rotate(fish, {0, 0, -90}, 0.5F).Delayed(1);
  co_await TossIntoMouth("food_bad");
  co_await Seconds(1.5F);
  fish->SetActive(true);
  whaleAnimator->Play("whale_speak");
  Sound("md-18").Polish("md-24").Play();
  CallAfter(0.75F, {this, [this] { EndSpeechWith(Sound("md-19").Polish("md-25")); }});
  Rotate(fish, {0, 0, -180}, 1);
  co_await Move(fish, fishOutPosition, 1).Eased(Ease::Linear);
  fish->SetActive(false);
  GoOn();
}

void TumkaControllMG9::EndSpeechWith(const Line& line) {
  // Play returns the length of the line in seconds, so he goes idle as it ends.
  CallAfter(line.Play(), {this, [this] { whaleAnimator->Play("idle"); }});
}

void TumkaControllMG9::GoOn() {
  isFishing = true;
  isMoveWhale = true;
}

REGISTER_COMPONENT(TumkaControllMG9);
