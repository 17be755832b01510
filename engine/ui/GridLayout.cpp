/*
 * Cells are set out row by row, and the block of them is centred across the room.
 */
#include "engine/ui/GridLayout.h"

REGISTER_COMPONENT(GridLayout);

void GridLayout::Describe(Schema<GridLayout>& schema) {
  schema.Extends<Layout>().Field("cell", &GridLayout::cell).Field("columns", &GridLayout::columns);
}

void GridLayout::Arrange(std::span<const Handle<UiRect>> items) {
  const Vec2 pitch = glm::max(cell + spacing, Vec2(1));
  const int count = static_cast<int>(items.size());
  // The last cell needs no gap after it: with cells of 100 and spacing 10, a room of 430 holds 440
  // / 110 = 4. There must be an item, or the clamp's bounds cross.
  const int across = std::clamp(columns > 0 ? columns : static_cast<int>((Room().x + spacing) / pitch.x), 1, count);
  const Vec2 block = Vec2(across, (count + across - 1) / across) * pitch - spacing;
  Hold(1, block.y);
  const Vec2 first((Room().x - block.x) / 2, 0);
  for (int index = 0; index < count; ++index) {
    Place(*items[index], first + Vec2(index % across, index / across) * pitch, cell);
  }
}
