/*
 * Replaces the usual pouring with a cut after which the object itself goes to pointFinish. After
 * the last cut the double flies home in its place, and Finish shows the butter in the bowl,
 * reports and hides the object.
 */
#include "game/minigames/kitchen/ingredients/DragController.h"

/// The knife cuts a piece off over the bowl. The piece drops in, while a double of the dish goes home.
class ButterAndKnife : public DragController {
 public:
  static void Describe(Schema<ButterAndKnife>& schema) {
    schema.Extends<DragController>()
        .Field("butterAndKnifeToOnn", &ButterAndKnife::butterAndKnifeToOnn)
        .Field("pointFinish", &ButterAndKnife::pointFinish)
        .Field("butterFinish", &ButterAndKnife::butterFinish)
        .Operation("FinishSlice", &ButterAndKnife::FinishSlice);
  }

 private:
  Routine Action(int countTab) override {
    animatorObject()->SetTrigger("tap");
    co_await BeginAction();
    co_await CurrentAnimation(animatorObject());
    AskForMore(countTab, Voice("am-99"));
    LayerDown();
    // With countTab 2 the first cut gives 1 < 2, so the station stays active and can be used again
    // after the flight; the second gives 2 < 2, and the double is sent home.
    active = haveCountTab < countTab;
    if (!active) {
      controller()->StopTalk();
      Fly(butterAndKnifeToOnn, {pointToFinishObject, startPosition}, timeMove);
    }
    co_await Fly(object(), {pointFinish}, timeMove);
    canTap = active;
    if (!active) Finish();
  }

  void Finish() override {
    butterFinish->SetEnabled(true);
    Report();
    object().SetActive(false);
  }

  void FinishSlice() { butterAndKnifeToOnn->SetActive(true); }

  Handle<Object> butterAndKnifeToOnn, pointFinish;
  Handle<SpriteRenderer> butterFinish;
};

REGISTER_COMPONENT(ButterAndKnife);
