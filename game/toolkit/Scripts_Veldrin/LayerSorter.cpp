/*
 * Keeps the sorters in one shared sorted container, where the index of each is its rank, and turns
 * rank into drawing order. One sorter that moves, joins or leaves can shift the ranks of others,
 * so such changes are followed by `UpdateRestLayers`. Two routines poll for changes of height and
 * of parameters.
 */
#include "game/toolkit/Scripts_Veldrin/LayerSorter.h"

#include <tuple>

#include <fmt/core.h>

#include "engine/core/Service.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/toolkit/Scripts_Veldrin/DefaultOrders.h"
#include "game/toolkit/Scripts_Veldrin/SortedList.h"

REGISTER_COMPONENT(LayerSorter);

namespace {

struct Behind {
  // Compares the current priority and height, so a sorter whose values changed has to go through
  // `Container().Update` again.
  bool operator()(const Handle<LayerSorter>& a, const Handle<LayerSorter>& b) const { return a->CompareTo(*b) < 0; }
};

struct Sorters {
  SortedList<Handle<LayerSorter>, Behind> container;
  DefaultOrders defaultOrders;
};

auto& Container() { return Service<Sorters>().container; }

}  // namespace

void LayerSorter::Describe(Schema<LayerSorter>& schema) {
  schema.Field("UsePrioritySorting", &LayerSorter::UsePrioritySorting)
      .Field("Priority", &LayerSorter::Priority)
      .Field("AdditionalOrder", &LayerSorter::_additionalOrder)
      .Field("PositionUpdateTime", &LayerSorter::PositionUpdateTime)
      .Field("ParamsUpdateTime", &LayerSorter::ParamsUpdateTime);
}

void LayerSorter::SetAdditionalOrder(int order) {
  _additionalOrder = order;
  ForcedUpdate();
}

void LayerSorter::ForcedUpdate() {
  Update(true);
  UpdateRestLayers();
}

void LayerSorter::UpdateRestLayers() {
  // Walks a copy, because `UpdateLayer` itself updates the container or removes from it.
  for (const Handle<LayerSorter>& sorter : std::vector(Container().begin(), Container().end())) sorter->UpdateLayer();
}

void LayerSorter::Update(bool forced) {
  int rank = 0;
  if (UsePrioritySorting) {
    const int index = Container().Update(this);
    // The new index is stored even when the method returns here. An unchanged rank spares the walk
    // through the subtree.
    if (std::exchange(_containerIndex, index) == index && !forced) return;
    // One that ties with another has no place, and must not sink behind the scenery for it.
    rank = std::max(index, 0);
  } else {
    Leave();
  }
  // Index 3 with an additional order of 5 gives 305; a tie, with its negative index, gives 5.
  CalculatedOreder = _additionalOrder + rank * OrderRangeBetweenIndexInContainer;
  SetOrderRecursive(*this, object(), CalculatedOreder);
}

void LayerSorter::Leave() {
  // The others are updated only if something was removed, which also ends the recursion through
  // `Update`.
  if (Container().Remove(this)) UpdateRestLayers();
}

void LayerSorter::SetOrderRecursive(const LayerSorter& beginSorter, const Object& obj, int orderNumber) {
  // Stops at any other `ILayerWorker`, not only at a `LayerSorter`.
  if (const auto worker = obj.Get<ILayerWorker>(); worker && worker.get() != &beginSorter) return;
  SetOrderToTheAllSortableComponents(obj, orderNumber);
  for (const Handle<Object>& child : obj.Children()) SetOrderRecursive(beginSorter, *child, orderNumber);
}

void LayerSorter::SetOrderToTheAllSortableComponents(const Object& obj, int orderNumber) {
  Service<Sorters>().defaultOrders.Apply(obj, orderNumber);
}

int LayerSorter::CompareTo(const LayerSorter& other) const {
  // Height is negated so that lower means in front: at equal priority, heights 2 and 5 compare as
  // -2 > -5, giving 1. A higher priority wins at any height.
  const std::pair own(Priority, -HeightPosition);
  const std::pair others(other.Priority, -other.HeightPosition);
  return static_cast<int>(own > others) - static_cast<int>(own < others);
}

std::string LayerSorter::ToString() const {
  return fmt::format("HeightPosition: {}, Priority: {}", HeightPosition, Priority);
}

void LayerSorter::OnEnable() {
  StopRoutines();  // They outlast a disabling of the component alone.
  Run(PositionChecker());
  Run(SorterParamChecker());
}

void LayerSorter::OnStart() {
  Name = object().name();
  // Needed before `UpdateLayer`, since the rank depends on it.
  HeightPosition = object().position().y;
  UpdateLayer();
  UpdateRestLayers();
}

// Gives up its rank, but does not restore the orders beneath it; that waits for `OnDestroy`.
void LayerSorter::OnDisable() { Leave(); }

void LayerSorter::OnDestroy() {
  Leave();
  for (const auto& sprite : object().AllBeneath<SpriteRenderer>()) Service<Sorters>().defaultOrders.Restore(*sprite);
}

Routine LayerSorter::PositionChecker() {
  while (true) {
    const bool moved = UsePrioritySorting && HeightPosition != object().position().y;
    if (moved) {
      HeightPosition = object().position().y;
      // Comes after the new height, by which it sorts. The index is not stored here, so that
      // `UpdateLayer` can still see that the rank changed.
      Container().Update(this);
      UpdateRestLayers();
    }
    co_await Seconds(moved ? 2 * PositionUpdateTime : PositionUpdateTime);
  }
}

Routine LayerSorter::SorterParamChecker() {
  const auto parameters = [this] { return std::tuple(Priority, _additionalOrder, UsePrioritySorting); };
  for (auto recorded = parameters();;) {
    const bool changed = std::exchange(recorded, parameters()) != parameters();
    // Catches fields written directly. Switching priority sorting off also arrives here, and
    // `Update` then leaves the container.
    if (changed) ForcedUpdate();
    co_await Seconds(changed ? 2 * ParamsUpdateTime : ParamsUpdateTime);
  }
}
