#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "game/minigames/action/guns/GunCatchingController.h"
#include "game/toolkit/tutorials/Finger.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

/// A point of the picture where a finger would take the thing itself, and not what lies over it.
std::optional<Vec2> Showing(const Object& thing) {
  const Rect picture = thing.Get<SpriteRenderer>()->Bounds();
  for (const float across : {0.5F, 0.25F, 0.75F, 0.1F, 0.9F}) {
    const Vec2 point(std::lerp(picture.min.x, picture.max.x, across), picture.centre().y);
    const Handle<Collider> hit = Physics::At(point);
    if (hit && &hit->object() == &thing && OnScreen(ScreenPoint(point))) return point;
  }
  return std::nullopt;
}

/// Guns glimmer all the time, so what swells has one motion more than that.
bool Swells(Handle<Object> thing, int glimmers) { return Tweens::Of(thing).count() > glimmers; }

/// The middle of the swelling junk that lies over a gun, however much of the gun shows and whatever lies on top. A
/// neighbouring gun that reaches over it is no junk: it only glimmers.
std::optional<Vec2> SwellingJunk(const Object& gun, Vec2 place) {
  for (const Handle<Collider>& over : Physics::AllAt(place)) {
    Object& thing = over->object();
    if (&thing != &gun && !thing.Get<GunCatchingController>() && Swells(thing, 0)) return over->Bounds().centre();
  }
  return std::nullopt;
}

struct Sights {
  std::vector<Vec2> swelling, guns, junkOverGuns;
};

Sights LookAtTheHeap() {
  Sights sights;
  // The tutorial's junk swells by itself, wherever it lies.
  if (const Handle<Object> heap = World::Find("Junk")) {
    for (const Handle<Object>& junk : heap->Children()) {
      if (junk->active() && Swells(junk, 0)) sights.swelling.push_back(junk->Get<Collider>()->Bounds().centre());
    }
  }
  for (const Handle<GunCatchingController>& gun : World::FindAll<GunCatchingController>()) {
    if (gun->IsCaught() || !gun->object().active()) continue;
    const Vec2 place(gun->object().position());
    if (const auto junk = SwellingJunk(gun->object(), place)) {
      sights.swelling.push_back(*junk);
      continue;
    }
    const Handle<Collider> over = Physics::At(place);
    if (const auto point = Showing(gun->object())) {
      (Swells(gun->object(), 1) ? sights.swelling : sights.guns).push_back(*point);
    } else if (over) {
      (Swells(over->object(), 0) ? sights.swelling : sights.junkOverGuns).push_back(over->Bounds().centre());
    }
  }
  return sights;
}

/// Follows the hint finger, or what swells, and else taps one of the guns in sight; when none shows, a piece of junk
/// that lies over one.
Routine FindCorkGuns(Hand& hand) {
  co_await Seconds(hand.Chance(0.4F, 1.2F));
  const Handle<Finger> finger = World::Find<Finger>();
  if (finger && finger->object().active()) co_return co_await hand.Tap(ScreenPoint(Vec2(finger->object().position())));

  const Sights sights = LookAtTheHeap();
  const std::vector<Vec2>& choice = !sights.swelling.empty() ? sights.swelling
                                    : !sights.guns.empty()   ? sights.guns
                                                             : sights.junkOverGuns;
  if (choice.empty()) co_return;
  const auto pick = static_cast<std::size_t>(hand.Chance(0, static_cast<float>(choice.size())));
  co_await hand.Tap(ScreenPoint(choice[std::min(pick, choice.size() - 1)]));
}

CHILD_STRATEGY(FindCorkGuns, "mini_game17");

}  // namespace
}  // namespace playtest
