#pragma once

#include "game/minigames/kitchen/KitchenController.h"

/// A station that says what to do, then how, and says how again whenever the player has been idle for three seconds.
class PromptingStation : public Component {
 public:
  static void Describe(Schema<PromptingStation>& schema);

  /// Whether it waits for the player.
  virtual bool waiting() const { return active; }

 protected:
  /// Starts with the next frame, from which it is `active`, and goes on for as long as it stays so.
  void StartPrompts();
  /// Puts the next hint off.
  void NoteActivity();
  /// Drops all its routines, hints among them, and its delayed calls, and stops listening. Do this before reporting.
  void Retire();

  /// Says the hint whenever the player has been idle, for as long as `wanted` stays set.
  Routine RepeatWhenIdle(Line hint, const bool& wanted);
  float Talk(const Line& line) const { return controller()->RepeatingTalk(line.key()); }
  Handle<GameControllerI> controller() const;

  /// Once the player has begun, no hint follows on the heels of the first prompt.
  virtual bool Begun() const { return !active; }

  Handle<GameControllerI> gameController;  ///< The scene's kitchen controller, if not given.
  std::string mainSound, repeatingSound, repeatingSoundSimple;
  std::string mainSoundPL, repeatingSoundPL, repeatingSoundSimplePL;
  Handle<Graphic> glow;  ///< Optional; it lights up with each hint.
  bool easyLvl = false;
  bool active = false;
  double timeRepeat = 0;  ///< From when idleness is counted.

 private:
  Routine Prompts();
  float Hint(const Line& hint) const;
};

/// Lights it up over a second, and lets it die down over another.
void PulseGlow(Handle<Graphic> glow);
/// A smooth, even flight through the points.
Tween Fly(Handle<Object> object, std::vector<Place> points, float seconds);
