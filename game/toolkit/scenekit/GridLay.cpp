#include "engine/ui/GridLayout.h"
#include "engine/ui/UiRect.h"

/// Sizes the cells of its object's grid so that `col` by `row` of them fill it.
class GridLay : public Component {
 public:
  static void Describe(Schema<GridLay>& schema) { schema.Field("col", &GridLay::col).Field("row", &GridLay::row); }

 private:
  void OnUpdate() override {
    object().Get<GridLayout>()->cell = UiRect::AreaOf(object()).size() / Vec2(std::max(col, 1), std::max(row, 1));
  }

  int col = 1;
  int row = 1;
};

REGISTER_COMPONENT(GridLay);
