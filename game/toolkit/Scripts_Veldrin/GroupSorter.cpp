/*
 * Adds the sum of two amounts to the orders in a subtree. `UpdateLayer` forms the sum and walks
 * down, while `DefaultOrders` keeps repeated calls from adding up. It runs at the start, from the
 * setter, and when the polling routine sees a change.
 */
#include "game/toolkit/Scripts_Veldrin/GroupSorter.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "game/toolkit/Scripts_Veldrin/DefaultOrders.h"

REGISTER_COMPONENT(GroupSorter);

namespace {

// A type of its own gives this service its own records.
struct GroupDefaultOrders : DefaultOrders {};

}  // namespace

void GroupSorter::Describe(Schema<GroupSorter>& schema) {
  schema.Field("GroupAdditionalOrder", &GroupSorter::_groupAdditionalOrder)
      .Field("ExternalAdditionalOrder", &GroupSorter::ExternalAdditionalOrder)
      .Field("ParamsUpdateTime", &GroupSorter::ParamsUpdateTime);
}

void GroupSorter::SetGroupAdditionalOrder(int order) {
  _groupAdditionalOrder = order;
  UpdateLayer();
}

void GroupSorter::UpdateLayer() {
  // For example 200 + 30 = 230, which puts a sprite of own order 4 at 234.
  CalculatedOreder = _groupAdditionalOrder + ExternalAdditionalOrder;
  SetOrderRecursive(*this, object(), CalculatedOreder);
}

void GroupSorter::SetOrderRecursive(const GroupSorter& beginSorter, const Object& obj, int orderNumber) {
  // Another group's whole subtree is left to that group. The starting sorter must pass, or the
  // walk would end at its first object.
  if (const auto group = obj.Get<GroupSorter>(); group && group.get() != &beginSorter) return;
  SetOrderToTheAllSortableComponents(obj, orderNumber);
  for (const Handle<Object>& child : obj.Children()) SetOrderRecursive(beginSorter, *child, orderNumber);
}

void GroupSorter::SetOrderToTheAllSortableComponents(const Object& obj, int orderNumber) {
  Service<GroupDefaultOrders>().Apply(obj, orderNumber);
}

void GroupSorter::OnEnable() {
  StopRoutines();  // The last one outlasts a disabling of the component alone.
  Run(SorterParamChecker());
}

void GroupSorter::OnStart() {
  try {
    UpdateLayer();
  } catch (const std::exception& failure) {
    Log::Info("Exception: {}", failure.what());
  }
}

Routine GroupSorter::SorterParamChecker() {
  const auto parameters = [this] { return std::pair(_groupAdditionalOrder, ExternalAdditionalOrder); };
  for (auto recorded = parameters();;) {
    // The first pass finds no change, since `recorded` has just been taken. A change made through
    // the setter is applied once more here, with the same result.
    const bool changed = std::exchange(recorded, parameters()) != parameters();
    if (changed) UpdateLayer();
    co_await Seconds(changed ? 2 * ParamsUpdateTime : ParamsUpdateTime);
  }
}
