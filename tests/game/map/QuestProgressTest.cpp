/*
 * Drives a row of quest icons through its public calls and reads the result from the icons
 * themselves. The fixture stages a canvas with room for three icons and notes both end events in
 * `told`, in the order they come. Icons are built over later frames, so a test steps on after
 * InstantiateElements before it relies on them.
 */
#include "game/ProjectScripts/Map/QuestProgress.h"
#include "tests/support/EngineTest.h"

namespace {

class QuestProgressTest : public EngineTest {
 protected:
  QuestProgressTest() {
    Stage(R"(
objects:
  Row:
    UiCanvas: {}
    QuestProgress: {maxCountElements: 3, spriteOnObject: ui/buttons#yes}
    objects: {Icon: {Image: {}}}
)");
    row = Find<GameUI::QuestProgress>("Row");
    row->OnFullProgress.Add([this] { told += "full "; });
    row->OnEmptyProgress.Add([this] { told += "empty "; });
  }

  /// "#" for a filled icon, "-" for an empty one.
  std::string Icons() const {
    std::string icons;
    for (const Handle<Image>& icon : row->object().AllBeneath<Image>()) {
      icons += icon->sprite == row->spriteOnObject && icon->color == Color::White() ? '#' : '-';
    }
    return icons;
  }

  Handle<GameUI::QuestProgress> row;
  std::string told;
};

TEST_F(QuestProgressTest, FillsAndEmptiesOneAtATimeAndTellsOfBothEnds) {
  row->InstantiateElements(true, 0);
  Step(5);
  // The row starts full, so this adds no icon and ClearOne leaves 2 of 3. Two FillOne calls
  // therefore bring a single "full".
  row->FillOne();
  row->ClearOne();
  EXPECT_EQ(Icons(), "##-");
  row->FillOne();
  row->ClearRandomAmount(5, 6);
  EXPECT_EQ(Icons(), "---");
  EXPECT_EQ(told, "full empty ");
}

TEST_F(QuestProgressTest, IconsThatAreNotBuiltYetAreLeftAlone) {
  row->spriteOffObject = FindSprite("ui/buttons#no");
  row->FillOne();
  EXPECT_EQ(row->GetFillCount(), 0);

  row->InstantiateElements(true, 0);
  Step(5);
  row->InstantiateElements(false, 5);
  // The five new icons are not there yet, so the count stays at 3.
  row->ClearOne();
  EXPECT_EQ(row->GetFillCount(), 3);
  Step(7);
  row->FillOne();
  EXPECT_EQ(Icons(), "#----");
}

}  // namespace
