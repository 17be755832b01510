#pragma once

#include "game/story/steps/Steps.h"

/// What the scenes share in which Mary walks up to her noisy crew, hushes them, and three of them answer her.
class CrewMeeting : public Component {
 public:
  static void Describe(Schema<CrewMeeting>& schema);

 protected:
  /// The crew's noise starts, and they clamour one after the other, `interval` apart (a frame if it is 0).
  Routine StartClamor(float interval);
  /// She walks up to her place, `pause` after she starts walking.
  Routine WalkUp(float pause = 0);
  /// She starts to speak, and the crew falls silent.
  Routine Hush();
  /// She hushes them with the first line and asks for their news with the second, then stops talking.
  Routine AskForNews(Line hush, Line ask);
  /// The giraffe turns to her first, then the lion and the fox.
  Routine TurnRound();
  /// The pig, the fox and the giraffe answer her in turn.
  Routine Answers(Line pigsLine, Line foxsLine, Line giraffesLine);
  /// She scolds them, line after line, and a moment passes.
  Routine Scold(std::vector<Line> lines);

  Crowd pirates;
  Handle<Animator> marry, giraffe, fox, lion, pig;

 private:
  std::string soundFxPirats;
  Handle<Object> pointMarryMove;
};
