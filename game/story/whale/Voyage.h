#pragma once

// What the scenes with the whale do alike.

#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// Mirrors it by its scale.
void TurnAbout(Handle<Object> character);
/// Swims level, frame by frame, until it is at `x`.
Routine SwimTo(Handle<Object> swimmer, float x, float speed);
/// Carries the whale and his rider left to `x`, unless they are that far already.
Routine SwimLeftTo(Handle<Object> player, float x);
/// Walks to `farX` and back to `homeX`, calling back at each of the two turns.
Routine PaceOnce(Handle<Object> walker, float farX, float homeX, float legSeconds, Callback<> onTurn);
/// Plays the whale's "kit_speak" for the length of the line.
[[nodiscard]] Seconds WhaleSays(Handle<Animator> whale, const Line& line);
