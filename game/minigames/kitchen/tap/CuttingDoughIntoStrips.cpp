#include "engine/graphics/SpriteRenderer.h"
#include "game/minigames/kitchen/tap/DoughStation.h"

/// Cuts the rolled dough into strips. The hard way, a helping hand shows the swipe until the first cut.
class CuttingDoughIntoStrips : public DoughStation {
 public:
  static void Describe(Schema<CuttingDoughIntoStrips>& schema) {
    schema.Extends<DoughStation>()
        .Field("doughCutting", &CuttingDoughIntoStrips::strokes)
        .Field("helpAnimation", &CuttingDoughIntoStrips::helpAnimation)
        .Field("doughInRolling", &CuttingDoughIntoStrips::doughInRolling);
  }

 private:
  void OnStart() override {
    DoughStation::OnStart();
    doughInRolling->SetEnabled(false);
    if (!easyLvl) CallAfter(MainLine().Length(), {this, [this] { helpAnimation->SetTrigger("Help"); }});
  }

  void OnStrokeBegun() override {
    if (easyLvl || haveTab > 0) return;
    CancelCalls();
    helpAnimation->SetTrigger("exit");
  }

  Handle<Animator> helpAnimation;
  Handle<SpriteRenderer> doughInRolling;
};

REGISTER_COMPONENT(CuttingDoughIntoStrips);
