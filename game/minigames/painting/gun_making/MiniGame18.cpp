#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/audio/AudioController.h"
#include "game/minigames/painting/gun_making/MakingGun.h"
#include "game/minigames/painting/gun_making/SlotIndexPencil.h"
#include "game/story/steps/Steps.h"

namespace Nardo {

void SlotIndexPencil::Describe(Schema<SlotIndexPencil>& schema) {
  schema.Field("positionForPencil", &SlotIndexPencil::positionForPencil);
}

REGISTER_COMPONENT(SlotIndexPencil);

/// Mary's pirates make guns of the palm's wood: first each gun is tapped through its stages, and then each of their
/// outlines on the plan is tapped, and a pencil comes and colours it in.
class MiniGame18 : public Component {
 public:
  static void Describe(Schema<MiniGame18>& schema) {
    schema.Field("countNeedGun", &MiniGame18::countNeedGun).Field("pencil", &MiniGame18::pencil);
  }

 private:
  void OnStart() override {
    Run(Opening());
    MakingGun::onComplete().Add({this, &MiniGame18::GetGun});
  }

  void OnDestroy() override { MakingGun::onComplete().Remove({this, &MiniGame18::GetGun}); }

  Routine Opening() {
    co_await Seconds(1);
    co_await Say(Voice("am-129").Polish("am-142_game"));
    co_await Say(Voice("am-154").Polish("am-143_game"));
  }

  void GetGun() {
    if (++countGun == countNeedGun) Run(PartTwo());
  }

  Routine PartTwo() {
    co_await Seconds(2);
    co_await Say(Voice("am-131").Polish("am-144_game"));
    isFinishMake = true;
    co_await Say(Voice("am-155").Polish("am-145_game"));
  }

  void OnUpdate() override {
    if (!isFinishMake || !Input::PointerWentDown()) return;
    // Only an outline is coloured in, whatever else lies there, a gun of the first part included.
    for (const Handle<Collider>& collider : Physics::AllAt(Input::PointerInWorld())) {
      if (const auto outline = collider->object().Get<SlotIndexPencil>()) {
        Run(Drawing(outline));
        return;
      }
    }
  }

  Routine Drawing(Handle<SlotIndexPencil> outline) {
    outline->object().Get<Collider>()->SetEnabled(false);
    const Handle<Object> drawer = pencil->Clone();
    drawer->SetActive(true);
    co_await Move(drawer, outline->positionForPencil, kPencilFlight);
    drawer->GetBeneath<Animator>()->Play("pencilDraw");
    Sound("drawing_gun").Play();
    co_await Fade(outline->object().child(0)->Get<SpriteRenderer>(), 1, 1);
    // It goes off the screen, and then it is gone.
    Move(drawer, kPencilAway, kPencilLeaving);
    drawer->Destroy(kPencilLeaving);
    ++countColorGun;
    if (!isFirts) {
      AudioControllerBase::Release(true);
      Voice("am-27").Polish("am-40").Play();
      isFirts = true;
    }
    if (countColorGun == countNeedGun) Run(Closing());
  }

  Routine Closing() {
    co_await NextFrame();
    co_await Seconds(1);
    co_await Say(Voice("am-133").Polish("am-146"));
    co_await Seconds(0.5F);
    SwitchTo(Scenes::Scene79);
  }

  static constexpr float kPencilFlight = 3, kPencilLeaving = 2;
  static constexpr Vec2 kPencilAway{-13, 5};

  int countNeedGun = 3;
  int countGun = 0;
  int countColorGun = 0;
  bool isFinishMake = false;  ///< The outlines may be tapped.
  bool isFirts = false;       ///< An outline has been coloured.
  Handle<Object> pencil;
};

REGISTER_COMPONENT(MiniGame18);

}  // namespace Nardo
