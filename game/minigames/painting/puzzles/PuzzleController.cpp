/*
 * Runs one puzzle panel from its slide in to its slide out. OnStart keeps the pieces untouchable
 * until the panel has arrived and then starts Hints. Hints and PartFound share `time`: the routine
 * waits for that moment, and a piece that goes in pushes it back. PartFound also ends the round
 * once the count reaches `maxCountPart`.
 */
#include "game/minigames/painting/puzzles/PuzzleController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Motions.h"

namespace Nardo {
namespace {

constexpr float kSlideSeconds = 1;
constexpr double kFirstHint = 7, kNextHint = 10;

struct Events {
  Event<> finish;
};

}  // namespace

void PuzzleController::Describe(Schema<PuzzleController>& schema) {
  schema.Field("parts", &PuzzleController::parts)
      .Field("panel", &PuzzleController::panel)
      .Field("movePosition", &PuzzleController::movePosition)
      .Field("maxCountPart", &PuzzleController::maxCountPart);
}

Event<>& PuzzleController::onFinish() { return Service<Events>().finish; }

void PuzzleController::OnStart() {
  if (std::ssize(parts) != maxCountPart) {
    Log::Error("The puzzle {} has {} loose pieces but needs {}", object().Path(), parts.size(), maxCountPart);
  }
  startPos = panel->position();
  SetPiecesTouchable(false);
  Move(panel, movePosition, kSlideSeconds).OnComplete({this, [this] {
                                                         SetPiecesTouchable(true);
                                                         Run(Hints(), "Hints");
                                                       }});
}

void PuzzleController::SetPiecesTouchable(bool on) {
  for (const Handle<MainPartController>& part : parts) {
    if (const auto touchable = part->object().Get<Collider>()) touchable->SetEnabled(on);
  }
}

Routine PuzzleController::Hints() {
  co_await NextFrame();
  time = Time::Now() + kFirstHint;
  while (true) {
    if (Time::Reached(Time::Now(), time)) {
      if (!parts.empty()) Random::Pick(parts)->Helps();
      // Counted from the due time and not from now, so late frames don't add up. Without a find,
      // hints come about 7, 17 and 27 seconds after the slide; a piece that goes in at 20 moves
      // the one due at 27 to 30.
      time += kNextHint;
    }
    co_await NextFrame();
  }
}

void PuzzleController::PartFound(MainPartController& part) {
  // Completion rests on this count and not on `parts` being empty, so a piece must report once
  // only.
  ++countPartFound;
  time = Time::Now() + kNextHint;
  std::erase_if(parts, [&](const auto& loose) { return loose.get() == &part; });
  if (countPartFound != maxCountPart) return;
  StopRoutine("Hints");
  Move(panel, startPos, kSlideSeconds).OnComplete({this, [this] { object().SetActive(false); }});
  // Raised as the slide out begins, so listeners run while the panel is still on and moving.
  onFinish().Raise();
}

REGISTER_COMPONENT(PuzzleController);

}  // namespace Nardo
