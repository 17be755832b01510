#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "game/minigames/action/fishing/Angler.h"
#include "game/story/steps/Line.h"

/// Splashes through the water line, and takes the first fish that it touches and may bite.
class Hook : public Component, public OverlapListener {
 public:
  static void Describe(Schema<Hook>& schema) {
    schema.Field("tumkaControl", &Hook::tumkaControl).Field("splash", &Hook::splash);
  }

 private:
  void OnOverlap(Collider& other) override {
    if (other.tag() == "fishing/Autopilot") return;
    if (other.tag() == "splash") {
      CrossWaterLine();
    } else if (tumkaControl->MayBite(other.object())) {
      Bite(other);
    }
  }

  void CrossWaterLine() {
    isWater = !isWater;
    Sound(isWater ? "WaterSplash" : "FishFromTheWater").Play();
    if (!isWater) tumkaControl->ScaleFish();
    const Handle<Object> spray = splash.Instantiate();
    spray->SetPosition(object().position());
    spray->Destroy(0.75F);
  }

  void Bite(Collider& fish) {
    if (const auto animator = fish.object().Get<Animator>()) animator->Play("Attack");
    Sound("Catch").Play();
    fish.SetEnabled(false);
    Run(tumkaControl->CatchFish(fish.object()));
  }

  Handle<Angler> tumkaControl;
  Template splash;
  bool isWater = false;
};

REGISTER_COMPONENT(Hook);
