/*
 * Keeps a row of icons in which the first `fillCount` are filled and the rest empty.
 * `InstantiateElements` starts a routine that clears the old row and clones a new one over several
 * frames, and `fillCount` is set when that routine ends. Afterwards filling goes forward along the
 * row and emptying goes back from the last filled icon. Both go through `Mark`, which sets the
 * look and raises the events.
 */
#include "game/ProjectScripts/Map/QuestProgress.h"

#include "engine/core/Random.h"
#include "engine/tween/Motions.h"

namespace GameUI {

REGISTER_COMPONENT(QuestProgress);

void QuestProgress::Describe(Schema<QuestProgress>& schema) {
  schema.Field("maxCountElements", &QuestProgress::maxCountElements)
      .Field("spriteOnObject", &QuestProgress::spriteOnObject)
      .Field("spriteOffObject", &QuestProgress::spriteOffObject)
      .Operation("FillOne", &QuestProgress::FillOne)
      .Operation("ClearOne", &QuestProgress::ClearOne)
      .Operation("ClearRandomAmount", static_cast<void (QuestProgress::*)()>(&QuestProgress::ClearRandomAmount))
      .Operation("MoveBack", &QuestProgress::MoveBack);
}

void QuestProgress::InstantiateElements(bool isFill, int countElements) {
  // A build still under way is stopped first, or two routines would add icons to the same list.
  StopRoutines();
  Run(Build(isFill, countElements));
}

Routine QuestProgress::Build(bool isFill, int countElements) {
  RemoveIcons();
  co_await EndOfFrame();
  // The removed icons are still among the children until this frame is over.
  const std::vector<Handle<Object>> children = object().Children();
  const auto kept = std::ranges::find_if(children, [](const Handle<Object>& child) { return !child->destroyed(); });
  // Takes the first child not marked as destroyed. A panel with no such child makes `at` throw, so
  // the row needs at least one child to copy.
  const Handle<Image> first = children.at(kept - children.begin())->Get<Image>();
  Mark(*first, isFill);
  objectsInPanel.push_back(first);
  if (countElements > 0) maxCountElements = countElements;
  while (std::ssize(objectsInPanel) < maxCountElements) {
    co_await EndOfFrame();
    // Clones are made after `first` has been marked, so they start with its look. For a count of 5
    // there are four clones, as `first` is already in the list.
    objectsInPanel.push_back(first->object().Clone(object())->Get<Image>());
  }
  fillCount = isFill ? maxCountElements : 0;
}

void QuestProgress::RemoveIcons() {
  if (objectsInPanel.empty()) return;
  // The last one stays, as the next row's template.
  objectsInPanel.back()->sprite = nullptr;
  objectsInPanel.pop_back();
  // The exchange empties the member list before the icons go, so it never holds destroyed ones.
  for (const Handle<Image>& icon : std::exchange(objectsInPanel, {})) icon->object().Destroy();
}

void QuestProgress::FillOne() {
  // The count goes up before `Mark` runs, which is what lets `Mark` notice a full row: with 3
  // icons and 2 filled, icon 2 is marked while `fillCount` is already 3.
  if (fillCount < maxCountElements && fillCount < std::ssize(objectsInPanel)) Mark(*objectsInPanel[fillCount++], true);
}

void QuestProgress::ClearOne() {
  // Goes down first, because the last filled icon is at `fillCount - 1`; emptying the only filled
  // one thus reaches `Mark` with a count of 0.
  if (fillCount > 0 && fillCount <= std::ssize(objectsInPanel)) Mark(*objectsInPanel[--fillCount], false);
}

void QuestProgress::ClearRandomAmount(int minAmount, int maxAmount) {
  // An amount above the number of filled icons just empties the row, since `ClearOne` does nothing
  // at 0.
  for (int left = Random::Int(minAmount, maxAmount); left > 0; --left) ClearOne();
}

void QuestProgress::Mark(Image& icon, bool filled) {
  icon.sprite = filled || !spriteOffObject ? spriteOnObject : spriteOffObject;
  if (!spriteOffObject) icon.color = filled ? Color::White() : Color{0.5F, 0.5F, 0.5F};
  if (filled && fillCount == maxCountElements) OnFullProgress.Raise();
  if (!filled && fillCount == 0) OnEmptyProgress.Raise();
}

void QuestProgress::MoveBack() { MoveBy(object(), {0, 3}, 1); }

}  // namespace GameUI
