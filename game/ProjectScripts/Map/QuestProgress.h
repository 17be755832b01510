#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Image.h"

namespace GameUI {

/// A row of icons, cloned from its first child, that are filled and emptied one at a time. Without `spriteOffObject` an
/// empty icon is the filled one in grey.
class QuestProgress : public Component {
 public:
  static void Describe(Schema<QuestProgress>& schema);

  /// Builds the row anew, an icon a frame. A count of 0 keeps `maxCountElements`.
  void InstantiateElements(bool isFill, int countElements);

  int GetFillCount() const { return fillCount; }
  // These do nothing where the icon is not built yet.
  void FillOne();
  void ClearOne();
  /// Empties from `minAmount` up to but not including `maxAmount` icons.
  void ClearRandomAmount(int minAmount, int maxAmount);
  void ClearRandomAmount() { ClearRandomAmount(0, maxCountElements); }

  /// Slides the row up, out of the way.
  void MoveBack();

  int maxCountElements = 0;
  SpriteRef spriteOnObject, spriteOffObject;
  Event<> OnFullProgress, OnEmptyProgress;

 private:
  Routine Build(bool isFill, int countElements);
  void RemoveIcons();
  /// Also tells of a row that is full or empty by now.
  void Mark(Image& icon, bool filled);

  std::vector<Handle<Image>> objectsInPanel;
  int fillCount = 0;
};

}  // namespace GameUI
