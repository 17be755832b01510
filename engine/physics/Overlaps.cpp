/*
 * Compares the live colliders pair by pair in each step and announces the pairs that have newly
 * met. GatherAreas takes a snapshot and works out each collider's move from the previous one;
 * Compare then notes which pairs touch and which of them are news. Listeners are told only after
 * the comparisons, since they may switch off or destroy colliders to which the areas point.
 */
#include "engine/physics/Overlaps.h"

#include "engine/core/Roster.h"
#include "engine/core/Service.h"

namespace {

/// What gets farther than this in one step was put there, and has not passed what lies between.
constexpr float kLongestMove = 3;

}  // namespace

void Overlaps::Step() {
  GatherAreas();
  touchingBefore_.swap(touching_);
  touching_.clear();
  news_.clear();

  for (const Area& area : areas_) {
    if (!area.listens) continue;
    for (const Area& other : areas_) {
      // Takes a pair of listeners once, and no area with itself: stint 3 is compared with 5, but 5
      // skips 3.
      const bool hadItsTurn = other.listens && other.stint <= area.stint;
      if (!hadItsTurn && area.reach.Overlaps(other.reach)) Compare(area, other);
    }
  }
  // IsAmong does a binary search in this list in the next step.
  std::sort(touching_.begin(), touching_.end());

  for (const Encounter& encounter : news_) {
    if (encounter.stands()) encounter.Tell(&OverlapListener::OnOverlap);
  }
}

void Overlaps::GatherAreas() {
  areasBefore_.swap(areas_);
  areas_.clear();
  Service<Roster<Collider>>().ForEach([&](Collider& collider) {
    if (!collider.live()) return;
    const Outline shape = collider.Shape();
    const Rect bounds = shape.Bounds();
    const auto before = std::ranges::lower_bound(areasBefore_, collider.stint(), {}, &Area::stint);
    const bool known = before != areasBefore_.end() && before->stint == collider.stint();
    Vec2 move = known ? bounds.centre() - before->centre : Vec2();
    if (glm::length(move) > kLongestMove) move = {};
    areas_.push_back({collider.stint(), &collider, static_cast<bool>(collider.object().Get<OverlapListener>()), shape,
                      bounds.centre(), move, bounds.Including(bounds.min - move).Including(bounds.max - move)});
  });
  std::ranges::sort(areas_, {}, &Area::stint);
}

void Overlaps::Compare(const Area& a, const Area& b) {
  if ((a.collider->solid && b.collider->solid) || !a.collider->Meets(*b.collider)) return;
  const Encounter encounter(*a.collider, *b.collider);
  const bool touches = a.shape.Touches(b.shape);
  if (touches) touching_.push_back(encounter);
  // Comes after the entry in touching_, so that a lasting touch stays known without being news
  // again.
  if (encounter.IsAmong(touchingBefore_)) return;
  // With b's move taken from a's, b can count as standing still.
  if (touches || a.shape.RanInto(b.shape, a.move - b.move)) news_.push_back(encounter);
}
