#pragma once

#include "engine/scene/Object.h"

/// Marks an object whose subtree no `LayerSorter` above it may order.
class ILayerWorker {
 protected:
  ~ILayerWorker() = default;
};

/// Draws what is lower on the screen in front. All sorters rank by priority and then by height, and each raises the
/// orders beneath it by a hundred for each rank. It notices changes by looking now and then.
class LayerSorter : public Component, public ILayerWorker {
 public:
  static constexpr int OrderRangeBetweenIndexInContainer = 100;

  static void Describe(Schema<LayerSorter>& schema);

  int AdditionalOrder() const { return _additionalOrder; }
  /// Takes effect at once.
  void SetAdditionalOrder(int order);

  /// Finds its rank, and applies its order if that has changed.
  void UpdateLayer() { Update(false); }
  /// Applies its order in any case, and updates the others.
  void ForcedUpdate();
  static void UpdateRestLayers();

  static void SetOrderRecursive(const LayerSorter& beginSorter, const Object& obj, int orderNumber);
  static void SetOrderToTheAllSortableComponents(const Object& obj, int orderNumber);

  /// Negative if it is drawn behind the other.
  int CompareTo(const LayerSorter& other) const;
  std::string ToString() const;

  /// Without it, only the additional order is applied.
  bool UsePrioritySorting = true;
  int Priority = 1;
  int CalculatedOreder = 0;
  float HeightPosition = 0;
  float PositionUpdateTime = 0.4F;
  float ParamsUpdateTime = 0.4F;
  std::string Name;

 protected:
  void OnStart() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Update(bool forced);
  void Leave();
  Routine PositionChecker();
  Routine SorterParamChecker();

  int _additionalOrder = 0;
  int _containerIndex = -1;
};
