#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

/// Scribbles once across the sail that can be touched, somewhere else each time.
Routine PaintTheSail(Hand& hand) {
  for (const Handle<Object>& sail : World::FindTagged("flag")) {
    const Handle<Collider> cloth = sail->Get<Collider>();
    if (!cloth->live()) continue;
    const Rect area = ScreenArea(cloth->Bounds());
    std::vector<Vec2> scribble;
    for (const float across : {0.1F, 0.9F, 0.1F, 0.9F}) {
      scribble.push_back(area.min + area.size() * Vec2(across, hand.Chance(0.05F, 0.95F)));
    }
    co_await hand.Stroke(scribble, 0.5F);
  }
}

CHILD_STRATEGY(PaintTheSail, "mini_game1", "mini_game6");

}  // namespace
}  // namespace playtest
