/*
 * Keeps the views in one list sorted from the highest order down, so the front node decides which
 * order is visible. Adding or removing a view changes that list and, when the front is affected,
 * starts a round of Refresh that tells the views their state. Full-screen ads use the same path:
 * they flip a global flag, and a full round hides the views or brings the top ones back. Views may
 * call back into the manager while they are being told, so a round works on a copy and looks at
 * the live list before each call.
 */
#include "framework/core/OrderedViewsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "framework/ads/AdsInterop.h"

namespace {

struct ViewNode {
  int order;
  IOrderedView* value;
};

struct ViewStack {
  ViewStack() {
    // The event says whether an ad is showing, so the value is inverted: an ad that appears makes
    // the views invisible.
    AdsInterop::OnFullscreenAdVisibilityChanged().Add([](bool ad) { OrderedViewsManager::SetVisibility(!ad); });
  }

  auto Find(const IOrderedView* view) { return std::ranges::find(nodes, view, &ViewNode::value); }
  // Needs a list that is not empty.
  int TopOrder() const { return nodes.front().order; }

  // Turns a requested order into the one that is stored. With a top order of 4, a request for 0
  // gives 5 and one for -1 gives 1, while in an empty list 0 gives 1.
  int EffectiveOrder(int order) const {
    if (nodes.empty()) return order == 0 ? 1 : order;
    if (order == 0) return TopOrder() + 1;
    return order == -1 ? 1 : order;
  }

  std::vector<ViewNode> nodes;  ///< From the top down.
  bool global_visible = true;
};

ViewStack& Stack() { return Service<ViewStack>(); }

}  // namespace

void OrderedViewsManager::AddView(IOrderedView* view, int order) {
  if (view == nullptr) return Log::Error("Ordered Views: You trying add is NULL");
  ViewStack& stack = Stack();
  const int effective = stack.EffectiveOrder(order);
  if (const auto listed = stack.Find(view); listed != stack.nodes.end()) {
    // A view that asks for the top while it already has the top order stays put; otherwise each
    // such call would raise it by one.
    if (listed->order == effective || (order == 0 && listed->order == stack.TopOrder())) return;
    RemoveView(view);
    // The original order is passed on, not the effective one, because removing the view may have
    // lowered the top from which order 0 is worked out.
    return AddView(view, order);
  }

  // The new node goes in front of those of equal order, which keeps the list descending: adding 3
  // to 5, 3, 1 puts it right after the 5.
  const auto below = std::ranges::find_if(stack.nodes, [&](const ViewNode& node) { return node.order <= effective; });
  const auto added = stack.nodes.insert(below, {effective, view});
  if (added == stack.nodes.begin()) return Refresh(true);
  const IOrderedView& top = *stack.nodes.front().value;
  Log::Info("Ordered Views: You added new View with low order and call hide. Your order: {} < top order: {} of {}",
            effective, stack.TopOrder(), TypeName(typeid(top)));
  // A view below the front changes nothing for the others, so it alone is told.
  view->OnVisibilityChanged(false);
}

void OrderedViewsManager::RemoveView(IOrderedView* view) {
  if (view == nullptr) return Log::Error("Ordered Views: You trying remove is NULL view");
  ViewStack& stack = Stack();
  const auto listed = stack.Find(view);
  // Removing a view that is not listed does nothing, so a caller may remove it both when it is
  // disabled and when it is destroyed.
  if (listed == stack.nodes.end()) return;
  // Has to be known before the erase, which makes the iterator invalid.
  const bool wasTop = listed == stack.nodes.begin();
  stack.nodes.erase(listed);
  if (wasTop) Refresh(true);
}

void OrderedViewsManager::SetVisibility(bool visible) {
  // A repeated value starts no round. A real change concerns all views, not just the upper two
  // orders, hence the full round.
  if (std::exchange(Stack().global_visible, visible) != visible) Refresh(false);
}

void OrderedViewsManager::Refresh(bool simple) {
  ViewStack& stack = Stack();
  std::set<int> orders;
  // Over a copy, since a view that is told may add or remove others.
  for (const ViewNode& node : std::vector(stack.nodes)) {
    // Skips a view that an earlier one in this round has removed. It also ensures that the list is
    // not empty when TopOrder reads it below.
    if (stack.Find(node.value) == stack.nodes.end()) continue;
    orders.insert(node.order);
    // A change at the top affects only the new top and the one it covers or uncovers. With orders
    // 5, 5, 3, 2 both fives and the 3 are told, and the 2 ends the round.
    if (simple && stack.global_visible && orders.size() > 2) return;
    const bool visible = stack.global_visible && node.order == stack.TopOrder();
    // A view that fails is taken off the stack and this round ends. If it was at the front,
    // RemoveView starts a new round for those that are left.
    if (!Utils::Try("Ordered View", [&] { node.value->OnVisibilityChanged(visible); })) return RemoveView(node.value);
  }
}
