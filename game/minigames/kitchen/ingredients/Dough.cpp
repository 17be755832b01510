#include "game/minigames/kitchen/apple_pie/SliceDough.h"
#include "game/minigames/kitchen/ingredients/DragController.h"

/// The dough, brought from its bowl to the board, where the slicing takes over.
class Dough : public DragController {
 public:
  static void Describe(Schema<Dough>& schema) {
    schema.Extends<DragController>()
        .Field("butterFinish", &Dough::butterFinish)
        .Field("sliceDough", &Dough::sliceDough);
  }

 private:
  void Init() override {
    DragController::Init();
    butterFinish->SetEnabled(false);
  }

  Routine Action(int countTab) override {
    co_await BeginAction();
    AskForMore(countTab, Voice("am-27").Polish("am-99"));
    LayerDown();
    Finish();
  }

  void Finish() override {
    Retire();
    SetEnabled(false);
    sliceDough->SetEnabled(true);
    sliceDough->Active(easyLvl);
  }

  Handle<SpriteRenderer> butterFinish;  ///< The mixture in the bowl, whose place it takes.
  Handle<SliceDough> sliceDough;
};

REGISTER_COMPONENT(Dough);
