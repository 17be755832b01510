/*
 * Turns a course of points into a table of moves, and each move into a drawn rope and a tween for
 * the runner. initDictionary fills the table, GenerateRopes clones one line for each entry, and
 * DrawRopeOf needs both to have run. Positions are read from the points at the moment of use, so
 * ropes and runners go to where the points stand then.
 */
#include "game/minigames/action/rope_race/Racer.h"

#include "engine/core/Time.h"
#include "game/story/steps/Steps.h"

namespace RopeRace {
namespace {

constexpr int kClipperSound = 1;
constexpr float kWindUp = 0.2F;

}  // namespace

void Racer::Describe(Schema<Racer>& schema) {
  schema.Field("fxPlayer", &Racer::fxPlayer)
      .Field("clippersAnimator", &Racer::clippersAnimator)
      .Field("points", &Racer::points)
      .Field("rope", &Racer::rope);
}

void Racer::initDictionary(float climbDelta, float descentDelta) {
  using enum Gait;
  // The table is shifted by one: kGaits[6] is the climb of entry 7. Entry 0 keeps its defaults,
  // and points needs at least 21 handles.
  constexpr std::array kGaits{Up, Up,   Walk, Walk, Down, Down,         // round the mast
                              Up, None, Walk, None, Walk, None, Walk,   // the lower sail
                              Up, None, Walk, None, Walk, None, Walk};  // the upper sail
  for (int entry = 1; entry <= kLastPoint; ++entry) {
    const Gait gait = kGaits.at(entry - 1);
    const float delta = gait == Up ? climbDelta : gait == Down ? descentDelta : 0;
    dictionaryMove.at(entry) = {points.at(entry - 1), points.at(entry), gait, delta};
  }
  // The climbs to the sails use ropes that hang there already, the first from its other side.
  dictionaryMove[kBackOnDeck + 1].pointStartDelta = -climbDelta;
  // DrawRopeOf passes over these two entries, though GenerateRopes still clones a line for each.
  dictionaryMove[kBackOnDeck + 1].isDrawRope = false;
  dictionaryMove[kLowerSailLaced + 1].isDrawRope = false;
}

void Racer::GenerateRopes(const std::string& namePrefix) {
  for (int entry = 1; entry <= kLastPoint; ++entry) {
    ropeArray.at(entry) = GetRope();
    ropeArray.at(entry)->object().SetName(namePrefix + std::to_string(entry));
  }
}

Handle<Polyline> Racer::GetRope() const { return rope->object().Clone(object())->Get<Polyline>(); }

void Racer::DrawRopeOf(int entry) {
  const DataMove& move = dictionaryMove.at(entry);
  if (!move.isDrawRope) return;
  DrawRope(Vec2(move.startPosition->position()), Vec2(move.endPosition->position()), ropeArray.at(entry));
}

Tween Racer::SetOff(Handle<Animator> runner, const DataMove& move, float seconds) {
  const Vec2 beside(-move.pointStartDelta, 0);
  Vec2 goal = Vec2(move.endPosition->position()) + beside;
  if (move.animation == Gait::Walk) {
    runner->Play("walk");
    // Only x comes from the point: a walker keeps her own height.
    goal.y = runner->object().position().y;
  } else {
    runner->object().SetPosition(Vec2(move.startPosition->position()) + beside);
  }
  if (move.animation == Gait::Up) runner->Play("up");
  // down_start plays as the tween's delay runs out, and down takes over a quarter of a second into
  // the descent.
  if (move.animation == Gait::Down) {
    CallAfter(kWindUp, [runner] { runner->Play("down_start"); });
    CallAfter(0.45F, [runner] { runner->Play("down"); });
    goal.x += 0.2F;
  }
  return Move(runner, goal, seconds).Delayed(kWindUp);
}

Routine Racer::TurnAtTheBottom(Handle<Animator> runner) {
  runner->Play("walk");
  MoveBy(runner, {1, 0}, 1).OnComplete({this, [runner] {
                                          FaceLeft(runner);
                                          runner->Play("idle");
                                        }});
  // A tenth longer than the step, so that she has turned before the caller goes on.
  co_await Seconds(1.1F);
}

Routine Racer::AddUpClipper(int firstIndex, int lastIndex, std::string clipper) {
  CallAfter(1, [this] { fxPlayer->PlayWithDelay(kClipperSound, 0.6F); });
  CallAfter(5, [this] { fxPlayer->StopSound(kClipperSound); });
  clippersAnimator->Play(clipper);
  // The rings ride up with the sail, so the ropes are drawn anew at each physics step for ten
  // seconds. Otherwise they would stay where the rings had been.
  for (float elapsed = 0; elapsed < 10; elapsed += Time::Delta()) {
    for (int entry = firstIndex; entry <= lastIndex; ++entry) DrawRopeOf(entry);
    co_await NextPhysicsStep();
  }
}

}  // namespace RopeRace
