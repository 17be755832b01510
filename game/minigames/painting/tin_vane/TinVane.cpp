/*
 * Has the player draw a line through numbered points and back to the first, then lets scissors cut
 * along a path of their own. `leo_g18` handles the pointer each frame through `Press`, `Hold` and
 * `Release`, with `current_point` as the point to reach next. Closing the line removes the points
 * and switches the scissors on. `Scissors` then alternates `Cut` and `Arrive` from point to point,
 * and after the last one calls `ShowVane`, which uncovers the vane and leads on to the next scene.
 */
#include "game/minigames/painting/tin_vane/TinVane.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/tween/Motions.h"
#include "game/minigames/TumkasCheers.h"
#include "game/story/steps/Steps.h"

namespace {

constexpr float kOpensAfter = 2;  ///< Seconds of game time, and as many again of real time.
constexpr float kBeckonSeconds = 0.5F;
constexpr float kBeckonScale = 1.25F;
/// A reached point's vertex lies this share of the last leg beyond it, so that the bend looks drawn through.
constexpr float kOvershoot = 0.01F;
// World units a second.
constexpr float kCuttingSpeed = 6;
// Seconds between two vertices of the scissors' trace.
constexpr float kTraceEvery = 0.02F;
constexpr float kRestSeconds = 0.5F;
constexpr float kSlideSeconds = 1;
const Vec3 kOffScreen{20, -20, 0};

}  // namespace

void leo_g18::Describe(Schema<leo_g18>& schema) {
  schema.Field("points_obj", &leo_g18::points_obj)
      .Field("line_rnd", &leo_g18::line_rnd)
      .Field("vane_image", &leo_g18::vane_image)
      .Field("tinplate_sheet", &leo_g18::tinplate_sheet)
      .Field("scissors", &leo_g18::scissors)
      .Field("scissors_points_holder", &leo_g18::scissors_points_holder)
      .Field("excess_metal", &leo_g18::excess_metal)
      .Field("spr_of_point_0_number", &leo_g18::spr_of_point_0_number)
      .Field("spr_for_point_0", &leo_g18::spr_for_point_0)
      .Field("tumkaAnimator", &leo_g18::tumkaAnimator)
      .Field("introduction", &leo_g18::introduction)
      .Field("admiration", &leo_g18::admiration);
}

Handle<leo_g18> leo_g18::instance() { return World::Find<leo_g18>(); }

void leo_g18::OnStart() {
  current_point = 0;
  for (const Handle<Object>& point : points_obj) points.emplace_back(point->position());
  // The last vertex is the loose end that follows the pointer, so the line begins with two
  // vertices on point 0.
  line_rnd->points = {points.at(0), points.at(0)};
  current_line_rnd_point = 2;
  vane_image->SetActive(false);
  tinplate_sheet->SetActive(true);
  Beckon(0);
  Run(Introduce());
}

Routine leo_g18::Introduce() {
  co_await Seconds(kOpensAfter);
  co_await RealSeconds(kOpensAfter);
  // Cutting opens before the introduction is spoken, so the player need not wait for its end.
  we_can_cut = true;
  if (tumkaAnimator && !introduction.empty()) co_await TriggerTalk(tumkaAnimator, Voice(introduction));
}

void leo_g18::Beckon(int point) {
  beckoning_.Kill();
  // A stopped tween leaves its point at whatever size it had reached, so all go back to 1 before
  // the next one swells.
  for (const Handle<Object>& other : points_obj) other->SetLocalScale(Vec3(1));
  beckoning_ = Scale(points_obj.at(static_cast<std::size_t>(point)), kBeckonScale, kBeckonSeconds)
                   .Looped(Tween::kForever, LoopKind::ToAndFro);
}

void leo_g18::OnUpdate() {
  if (!we_can_cut || we_finished) return;
  const Vec2 pointer = Input::PointerInWorld();
  const Handle<Collider> under = Physics::At(pointer);
  const Handle<Object> touched = under ? Handle<Object>(&under->object()) : Handle<Object>();
  // In this order a press takes hold within its own frame, and a release has the last word on
  // where the line ends.
  if (Input::PointerWentDown()) Press(touched);
  if (Input::PointerHeld()) Hold(pointer, touched);
  if (Input::PointerWentUp()) Release();
}

// While point 3 is next, this is 2. When 0 is next the line is either not begun, which gives 0, or
// has been all the way round, which gives the last point: 4 of 5.
int leo_g18::LastReached() const {
  if (current_point > 0) return current_point - 1;
  return Started() ? static_cast<int>(points.size()) - 1 : 0;
}

void leo_g18::Press(Handle<Object> touched) {
  // On the point to reach next, or on the end of the line, where a finger that was lifted comes back.
  const auto at = [&](int point) { return touched == points_obj.at(static_cast<std::size_t>(point)); };
  // With point 3 next, a press on 3 or 2 takes up the line; one anywhere else leaves `start_line`
  // off, and `Hold` then draws nothing.
  if (!at(current_point) && !at(LastReached())) return;
  start_line = true;
  // The first press on point 0 starts the line; it closes there only once it has been round.
  if (!Started()) {
    current_point = 1;
    Beckon(current_point);
  }
}

// The loose end follows the pointer until the finger is over the next point. There it is fixed,
// and two vertices are added: the overshoot and a new loose end. For a leg from (0, 0) to (2, 0)
// the overshoot lies at (2.02, 0).
void leo_g18::Hold(Vec2 pointer, Handle<Object> touched) {
  if (!start_line) {
    Log::Info("start_line= False");
    return;
  }
  line_rnd->points.back() = pointer;
  if (touched != points_obj.at(static_cast<std::size_t>(current_point))) return;

  const Vec2 reached = points.at(static_cast<std::size_t>(current_point));
  line_rnd->points.back() = reached;
  // Point 0 can be next here only after the round. `CompleteLine` empties the lists, so nothing
  // below may run after it.
  if (current_point == 0) return CompleteLine();
  const Vec2 before = line_rnd->points.at(line_rnd->points.size() - 2);
  line_rnd->points.push_back(reached + kOvershoot * (reached - before));
  line_rnd->points.push_back(pointer);
  current_line_rnd_point += 2;
  // After the last of 5 points, (4 + 1) % 5 = 0 sends the player back to the first to close the
  // line.
  current_point = (current_point + 1) % static_cast<int>(points.size());
  Beckon(current_point);
  if (current_point == 2) spr_of_point_0_number->sprite = spr_for_point_0;
}

// The legs already drawn stay; just the loose end springs back to the last reached point, where
// the finger can take it up again.
void leo_g18::Release() {
  start_line = false;
  line_rnd->points.back() = points.at(static_cast<std::size_t>(LastReached()));
}

void leo_g18::CompleteLine() {
  // The tween scales one of the points destroyed below, so it has to end first.
  beckoning_.Kill();
  // Switched on ahead of the scissors, as `Scissors::OnStart` collects only active points from its
  // holder.
  scissors_points_holder->SetActive(true);
  // Keeps `OnUpdate` away from the point lists, which are empty from here on.
  we_finished = true;
  line_rnd->points.clear();
  line_rnd->SetEnabled(false);
  for (const Handle<Object>& point : points_obj) point->Destroy();
  points_obj.clear();
  points.clear();
  scissors->SetActive(true);
}

void leo_g18::ShowVane() {
  vane_image->SetActive(true);
  tinplate_sheet->SetActive(false);
  excess_metal->SetActive(true);
  Log::Info("HideExcessMetal");
  Move(excess_metal, Place(kOffScreen), kSlideSeconds).Eased(Ease::Linear).OnComplete({this, [this] {
                                                                                         vaneShown = true;
                                                                                         LoadNextScene();
                                                                                       }});
  // The praise runs beside the slide; the end of the slide, not of the talk, calls
  // `LoadNextScene`.
  Run(Admire());
}

Routine leo_g18::Admire() {
  if (!tumkaAnimator) co_return;
  co_await TriggerTalk(tumkaAnimator, RandomPraiseForTheWin());
  if (!admiration.empty()) co_await TriggerTalk(tumkaAnimator, Voice(admiration));
}

void Scissors::Describe(Schema<Scissors>& schema) {
  schema.Field("end_point", &Scissors::end_point)
      .Field("scissors_points_holder", &Scissors::scissors_points_holder)
      .Field("line_rnd", &Scissors::line_rnd);
}

void Scissors::OnStart() {
  for (const Handle<Object>& point : scissors_points_holder->Children()) {
    if (point->active()) scissors_points.push_back(point);
  }
  line_rnd->points.clear();
  point_id = 0;
  // The first duration needs a distance between two points. With fewer, no cut starts, and so
  // `ShowVane` is not called from here.
  if (scissors_points.size() < 2) {
    Log::Error("{} needs at least two points to cut along", object().Path());
    return;
  }
  const Vec2 first(scissors_points[0]->position()), second(scissors_points[1]->position());
  TurnTowards(first);
  // Two points 3 units apart give 3 / 6 = 0.5 seconds. The way from the starting place to the
  // first point takes this same time, whatever its length.
  duraction = glm::distance(first, second) / kCuttingSpeed;
  Cut();
}

void Scissors::TurnTowards(Vec2 point) {
  const Vec2 way = point - Vec2(object().position());
  // The half turn makes the object's negative x side lead: a point to the right gives 180 degrees,
  // one straight above 270.
  object().SetAngles(Vec3(0, 0, Degrees(std::atan2(way.y, way.x)) + 180));
}

void Scissors::Cut() {
  Log::Info("StartCutting");
  Move(Handle<Object>(&object()), Place(scissors_points.at(static_cast<std::size_t>(point_id))), duraction)
      .Eased(Ease::Linear)
      .OnComplete({this, &Scissors::Arrive});
}

// The first arrival begins the trace, so the way to the first point leaves none. Each further leg
// gets a time from its own length, which keeps the speed even. After the last point the trace is
// hidden, and `ShowVane` is called at once, while the scissors still move to `end_point`.
void Scissors::Arrive() {
  start_draw = true;
  ++point_id;
  if (point_id < static_cast<int>(scissors_points.size())) {
    const Vec2 next(scissors_points[static_cast<std::size_t>(point_id)]->position());
    TurnTowards(next);
    duraction =
        glm::distance(next, Vec2(scissors_points[static_cast<std::size_t>(point_id - 1)]->position())) / kCuttingSpeed;
    return Cut();
  }
  start_draw = false;
  Log::Info("MoveToEndPoint");
  line_rnd->object().SetActive(false);
  Move(Handle<Object>(&object()), Place(end_point), kRestSeconds).Eased(Ease::Linear);
  leo_g18::instance()->ShowVane();
}

// Adds at most one vertex a frame, however long the frame was. At 6 units a second, 0.02 seconds
// put the vertices about 0.12 units apart or more.
void Scissors::OnUpdate() {
  if (!start_draw) return;
  draw_delay -= Time::Delta();
  if (draw_delay > 0) return;
  draw_delay = kTraceEvery;
  line_rnd->points.emplace_back(object().position());
}

REGISTER_COMPONENT(leo_g18);
REGISTER_COMPONENT(Scissors);
