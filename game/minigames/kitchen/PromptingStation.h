#pragma once

#include "game/minigames/kitchen/KitchenController.h"

/// A station that says what to do, then how, and says how again whenever the player has been idle for three seconds.
class PromptingStation : public Component {
 public:
  static void Describe(Schema<PromptingStation>& schema);

  /// Whether it waits for the player.
  virtual bool waiting() const { return active; }

 protected:
  /// Its own lines, by their numbers, in place of the scene's.
  void SetPrompts(int main, int easyHint, int hardHint);
  /// Starts with the next frame, from which it is `active`, and goes on for as long as it stays so.
  void StartPrompts();
  /// Puts the next hint off.
  void NoteActivity();
  /// Drops all its routines, hints among them, and its delayed calls, and stops listening. Do this before reporting.
  void Retire();
  /// While it is active, a finger on it drags `carried`, which goes back to its present place when it is let go.
  void AllowDrag(Handle<Object> carried, float secondsBack);

  /// Says the hint whenever the player has been idle, for as long as `wanted` stays set.
  Routine RepeatWhenIdle(Line hint, const bool& wanted, double idleSeconds = 3);
  /// Says it and lights the glow. Answers the seconds that it lasts.
  float Hint(const Line& hint) const;
  Line MainLine() const { return Voice(mainSound).Polish(mainSoundPL); }
  Line HintLine() const;
  float Talk(const Line& line) const { return controller()->RepeatingTalk(line.key()); }
  Handle<GameControllerI> controller() const;

  /// Once the player has begun, no hint follows on the heels of the first prompt.
  virtual bool Begun() const { return !active; }
  /// Whether a hint lights the glow, to show where the finger goes.
  virtual bool Glows() const { return active; }

  Handle<GameControllerI> gameController;  ///< The scene's kitchen controller, if not given.
  std::string mainSound, repeatingSound, repeatingSoundSimple;
  std::string mainSoundPL, repeatingSoundPL, repeatingSoundSimplePL;
  Handle<Graphic> glow;  ///< Optional; it lights up with each hint.
  bool easyLvl = false;
  bool active = false;
  double timeRepeat = 0;  ///< From when idleness is counted.

 private:
  Routine Prompts();

  Vec2 grip{0};  ///< From the finger to what it drags.
};

/// Lights it up over a second, and lets it die down over another.
void PulseGlow(Handle<Graphic> glow);
/// Lets it flash on and on, or puts it out at once.
void BlinkGlow(Handle<Graphic> glow, bool on);
/// A smooth, even flight through the points.
Tween Fly(Handle<Object> object, std::vector<Place> points, float seconds);
