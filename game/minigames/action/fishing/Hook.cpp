#include "engine/effects/ParticleEmitter.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "game/minigames/action/fishing/FishData.h"
#include "game/minigames/action/fishing/TumkaControllMG14.h"
#include "game/story/steps/Line.h"

/// Splashes through the water line, and takes the first fish that it touches and may bite. It serves the gold-fishing
/// game when `tumkaControl14` is set, and otherwise `tumkaControl`.
class Hook : public Component, public OverlapListener {
 public:
  static void Describe(Schema<Hook>& schema) {
    schema.Field("tumkaControl", &Hook::tumkaControl)
        .Field("tumkaControl14", &Hook::tumkaControl14)
        .Field("splash", &Hook::splash);
  }

 private:
  Angler& Served() const { return tumkaControl14 ? *tumkaControl14 : *tumkaControl; }

  void OnOverlap(Collider& other) override {
    if (other.tag() == "fishing/Autopilot") return;
    if (other.tag() == "splash") {
      CrossWaterLine();
    } else if (Served().MayBite(other.object()) && WhollyInView(other)) {
      Bite(other);
    }
  }

  void CrossWaterLine() {
    isWater = !isWater;
    Sound(isWater ? "WaterSplash" : "FishFromTheWater").Play();
    if (!isWater) Served().ScaleFish();
    const Handle<Object> spray = splash.Instantiate();
    spray->SetPosition(object().position());
    spray->Destroy(0.75F);
  }

  // A fish that is still coming in at the edge, or swimming out, is not yet the child's to catch.
  static bool WhollyInView(const Collider& fish) {
    const Rect view = Camera::Main()->View(), body = fish.Bounds();
    return body.min.x >= view.min.x && body.max.x <= view.max.x;
  }

  void Bite(Collider& fish) {
    if (const auto animator = fish.object().Get<Animator>()) animator->Play("Attack");
    Sound("Catch").Play();
    fish.SetEnabled(false);
    if (tumkaControl14) {
      if (const auto glitter = fish.object().GetBeneath<ParticleEmitter>()) glitter->SetEnabled(false);
      Run(tumkaControl14->CatchFish(fish.object(), IsGold(fish.object())));
    } else {
      Run(tumkaControl->CatchFish(fish.object()));
    }
  }

  static bool IsGold(const Object& fish) {
    const auto data = fish.Get<FishData>();
    return data && data->GetFishColor() == FishData::FishColor::gold;
  }

  Handle<Angler> tumkaControl;
  Handle<TumkaControllMG14> tumkaControl14;
  Template splash;
  bool isWater = false;
};

REGISTER_COMPONENT(Hook);
