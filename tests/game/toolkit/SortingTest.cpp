/*
 * Checks the draw orders that sorters give to sprites and effects as things move, change or go.
 * Each test stages a small scene, changes a position or a sorter, lets time pass where the sorting
 * needs it, and reads the orders back by object name. In these scenes the sorted things lie 100
 * apart, and a thing's own order and additional order are added on top.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "game/toolkit/Scripts_Veldrin/GroupSorter.h"
#include "game/toolkit/Scripts_Veldrin/LayerSorter.h"
#include "tests/support/EngineTest.h"

namespace {

class SortingTest : public EngineTest {
 protected:
  static std::vector<int> Orders(std::initializer_list<const char*> names) {
    std::vector<int> orders;
    for (const char* name : names) orders.push_back(Find<SpriteRenderer>(name)->order);
    return orders;
  }
};

using testing::ElementsAre;

TEST_F(SortingTest, LowerThingsAreDrawnInFront) {
  ASSERT_TRUE(Stage(R"(
objects:
  Near: {sprite: dot, at: [0, 1], order: 5, LayerSorter: {AdditionalOrder: 10}}
  Far:
    sprite: dot
    at: [0, 2]
    LayerSorter: {}
    objects: {Own: {sprite: dot, LayerSorter: {UsePrioritySorting: false, AdditionalOrder: 7}}}
  Floor: {sprite: dot, at: [0, -4], LayerSorter: {Priority: 0}}
)"));
  // Floor is lowest but has Priority 0, so it comes first with 0. The others go from high to low:
  // Far gets 100, Near 200 + 5 + 10 = 215. Own takes no part in the ranking and has just its 7.
  EXPECT_THAT(Orders({"Floor", "Far", "Near", "Own"}), ElementsAre(0, 100, 215, 7));

  Find("Far")->SetY(-1);
  StepSeconds(0.85);
  EXPECT_THAT(Orders({"Far", "Near"}), ElementsAre(200, 115));
  // No time passes before the next check, so the new value must show at once: 100 + 5 + 300 = 405.
  Find<LayerSorter>("Near")->SetAdditionalOrder(300);
  EXPECT_THAT(Orders({"Far", "Near"}), ElementsAre(200, 405));

  Find<LayerSorter>("Near")->Destroy();
  Step();
  // Without its sorter Near is back at its own order of 5, and Far moves up into the free place.
  EXPECT_THAT(Orders({"Far", "Near"}), ElementsAre(100, 5));

  ASSERT_TRUE(Stage("objects: {Alone: {sprite: dot, at: [0, -9], LayerSorter: {}}}"));
  EXPECT_THAT(Orders({"Alone"}), ElementsAre(0));
}

TEST_F(SortingTest, AnEffectKeepsItsOwnOrderAndIsRaisedWithTheSprites) {
  ASSERT_TRUE(Stage(R"(
objects:
  Sparks:
    at: [0, 1]
    ParticleEmitter: {sprites: dot, rate: 10, life: 2}
    RendererOrderSetter: {InspectorsSortingOrder: 3}
    LayerSorter: {}
  Far: {sprite: dot, at: [0, 2], LayerSorter: {}}
)"));
  const auto sparks = [] { return Find<Drawable>("Sparks")->order; };
  EXPECT_THAT(std::vector({sparks(), Orders({"Far"})[0]}), ElementsAre(103, 0));
  Find("Sparks")->SetY(3);
  StepSeconds(0.85);
  EXPECT_THAT(std::vector({sparks(), Orders({"Far"})[0]}), ElementsAre(3, 100));
}

TEST_F(SortingTest, AGroupIsRaisedAsFarAsTheNextGroup) {
  ASSERT_TRUE(Stage(R"(
objects:
  Crate:
    GroupSorter: {GroupAdditionalOrder: 20}
    objects: {Lid: {sprite: dot, order: 1}, Cat: {sprite: dot, GroupSorter: {GroupAdditionalOrder: 3}}}
)"));
  Find<GroupSorter>("Crate")->ExternalAdditionalOrder = 100;
  StepSeconds(0.35);
  // Lid gets 1 + 20 + 100 = 121. Cat has a sorter of its own, so nothing from Crate reaches it and
  // it stays at 3.
  EXPECT_THAT(Orders({"Lid", "Cat"}), ElementsAre(121, 3));
}

}  // namespace
