/*
 * Keeps the lock and click events in a service shared by all blockers, so listeners can subscribe
 * without a blocker at hand.
 */
#include "framework/core/CanvasBlocker.h"

#include "engine/core/Service.h"

REGISTER_COMPONENT(CanvasBlocker);

namespace {

struct BlockerEvents {
  Event<bool> locked;
  Event<> click;
};

}  // namespace

Event<bool>& CanvasBlocker::OnCanvasLocked() { return Service<BlockerEvents>().locked; }
Event<>& CanvasBlocker::OnClick() { return Service<BlockerEvents>().click; }
