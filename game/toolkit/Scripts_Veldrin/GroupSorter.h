#pragma once

#include "engine/scene/Object.h"

/// Raises all orders beneath it by one fixed amount, as far as the next `GroupSorter`.
class GroupSorter : public Component {
 public:
  static void Describe(Schema<GroupSorter>& schema);

  int GroupAdditionalOrder() const { return _groupAdditionalOrder; }
  /// Takes effect at once.
  void SetGroupAdditionalOrder(int order);
  void UpdateLayer();

  static void SetOrderRecursive(const GroupSorter& beginSorter, const Object& obj, int orderNumber);
  static void SetOrderToTheAllSortableComponents(const Object& obj, int orderNumber);

  /// For other scripts to add; noticed at the next check.
  int ExternalAdditionalOrder = 0;
  int CalculatedOreder = 0;
  float ParamsUpdateTime = 0.3F;

 protected:
  void OnStart() override;

 private:
  void OnEnable() override;

  Routine SorterParamChecker();

  int _groupAdditionalOrder = 0;
};
