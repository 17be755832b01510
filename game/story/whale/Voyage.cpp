/*
 * Holds the movements the whale scenes share, written as routines to be awaited.
 */
#include "game/story/whale/Voyage.h"

#include "engine/core/Time.h"

void TurnAbout(Handle<Object> character) { character->SetLocalScale(character->localScale() * Vec3(-1, 1, 1)); }

Routine SwimTo(Handle<Object> swimmer, float x, float speed) {
  for (float left = x - swimmer->position().x; left != 0;) {
    // The last stroke equals what is left, which makes left exactly 0. At speed 4 and frames of
    // 0.125 seconds, 5 units take 10 strokes of 0.5.
    const float stroke = std::clamp(left, -speed * Time::Delta(), speed * Time::Delta());
    left -= stroke;
    swimmer->SetX(x - left);
    co_await NextFrame();
  }
}

Routine SwimLeftTo(Handle<Object> player, float x) {
  constexpr float kSpeed = 4;
  if (player->position().x > x) co_await SwimTo(player, x, kSpeed);
}

Routine PaceOnce(Handle<Object> walker, float farX, float homeX, float legSeconds, Callback<> onTurn) {
  // The two turns cancel out, so a round ends facing as it began.
  for (const float x : {farX, homeX}) {
    co_await MoveX(walker, x, legSeconds).Eased(Ease::Linear);
    TurnAbout(walker);
    onTurn();
  }
}

Seconds WhaleSays(Handle<Animator> whale, const Line& line) {
  whale->Play("kit_speak", {.loop = true});
  return SayWhole(line);
}
