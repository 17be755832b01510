/*
 * Supplies the steps of a crew meeting as routines that a derived scene awaits in the order it
 * needs. They share the animator switches of marry and the pirates, and some leave a switch on for
 * a later step to clear. The noise is started in StartClamor and stopped in Hush by the same sound
 * name, so the two belong together.
 */
#include "game/story/thieves/CrewMeeting.h"

#include <array>

void CrewMeeting::Describe(Schema<CrewMeeting>& schema) {
  schema.Field("pirates", &CrewMeeting::pirates)
      .Field("marry", &CrewMeeting::marry)
      .Field("soundFxPirats", &CrewMeeting::soundFxPirats)
      .Field("pointMarryMove", &CrewMeeting::pointMarryMove)
      .Field("giraffe", &CrewMeeting::giraffe)
      .Field("fox", &CrewMeeting::fox)
      .Field("lion", &CrewMeeting::lion)
      .Field("pig", &CrewMeeting::pig);
}

// The wait follows the last pirate too: five pirates at 0.2 seconds keep the caller for a full
// second. An interval below 0 counts as 0.
Routine CrewMeeting::StartClamor(float interval) {
  Sound(soundFxPirats).Loop();
  for (const auto& pirate : pirates) {
    pirate->SetTrigger("clamor");
    if (interval > 0) {
      co_await Seconds(interval);
    } else {
      co_await NextFrame();
    }
  }
}

Routine CrewMeeting::WalkUp(float pause) {
  marry->SetBool("WalkBool", true);
  co_await Seconds(pause);
  co_await Move(marry, pointMarryMove, 3).Eased(Ease::Linear);
  marry->SetBool("WalkBool", false);
}

// TalkBool is still on at the end, so that she can speak at once. AskForNews clears it after her
// lines; a scene that awaits Hush directly has to clear it itself.
Routine CrewMeeting::Hush() {
  marry->SetBool("TalkBool", true);
  Trigger(pirates, "exit");
  // Their noise dies down as they fall silent, before she speaks.
  Sound(soundFxPirats).Stop(0.2F);
  co_await Seconds(0.2F);
}

Routine CrewMeeting::AskForNews(Line hush, Line ask) {
  co_await Hush();
  co_await Say(hush);
  co_await Say(ask);
  marry->SetBool("TalkBool", false);
  co_await Seconds(0.2F);
}

Routine CrewMeeting::Answers(Line pigsLine, Line foxsLine, Line giraffesLine) {
  const std::array answers{std::pair{pig, pigsLine}, std::pair{fox, foxsLine}, std::pair{giraffe, giraffesLine}};
  for (const auto& [pirate, line] : answers) {
    pirate->SetTrigger("talk");
    co_await Say(line);
    pirate->SetTrigger("exit");
    co_await Seconds(0.1F);
  }
}

Routine CrewMeeting::TurnRound() {
  FaceRight(giraffe);
  co_await Seconds(0.1F);
  FaceRight(lion);
  FaceRight(fox);
}

// The lines are taken by value because the routine outlives the call: a reference to a caller's
// temporary list could dangle after the first wait. AngryTalkBool stays on at the end.
Routine CrewMeeting::Scold(std::vector<Line> lines) {
  marry->SetBool("AngryTalkBool", true);
  co_await Seconds(0.2F);
  for (const Line& line : lines) co_await Say(line);
  co_await Seconds(0.5F);
}
