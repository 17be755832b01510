/*
 * Leads the bowl from first touch to finished dough. A touch in the right stage enables the
 * animator, and the operations `StartMix` and `ActivateDoughInForm` carry on from there. Between
 * them the spoon's `stirred` event drives `Mix`, which shows the pictures in turn and then ends
 * the stirring. The stages are opened directly on `MiniGame2Controller`, not through `NextStage`.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "game/minigames/kitchen/soup/MiniGame2Controller.h"
#include "game/minigames/kitchen/stirring/SpoonStirring.h"

/// A bowl for the soup game whose contents are stirred with a spoon, one picture for each stir.
class BowlController : public Component {
 public:
  static void Describe(Schema<BowlController>& schema) {
    schema.Field("stage", &BowlController::stage)
        .Field("spoon_stirring", &BowlController::spoon_stirring)
        .Field("bowl_mix", &BowlController::bowl_mix)
        .Field("bowl_mix_sprts", &BowlController::bowl_mix_sprts)
        .Field("products_in_bowl", &BowlController::products_in_bowl)
        .Field("bubble", &BowlController::bubble)
        .Field("dough", &BowlController::dough)
        .Field("bowl_anim", &BowlController::bowl_anim)
        .Operation("StartMix", &BowlController::StartMix)
        .Operation("ActivateDoughInForm", &BowlController::ActivateDoughInForm);
  }

 private:
  void OnCreate() override {
    Gestures::Listen(GestureKind::Start, this, &BowlController::OnTap);
    spoon_stirring->stirred.Add({this, &BowlController::Mix});
  }

  void OnTap(const Gesture& gesture) {
    // The stage is compared at each touch, so touches before or after it do nothing.
    if (gesture.IsOn(object()) && MiniGame2Controller::instance()->current_stage == stage) bowl_anim->SetEnabled(true);
  }

  void StartMix() {
    spoon_stirring->Activate(true);
    spoon_stirring->Glow(true);
    bowl_mix->object().SetActive(true);
    // The mixed picture shown above takes the place of the separate products.
    for (const Handle<Object>& product : products_in_bowl) product->SetActive(false);
  }

  void Mix() {
    // Takes the old count and then raises it. With three pictures, stirs 0, 1 and 2 show them and
    // stir 3 stops the mixing; later stirs match neither test. With no pictures the first stir
    // already stops it.
    const std::size_t stir = mix_count++;
    if (stir < bowl_mix_sprts.size()) bowl_mix->sprite = bowl_mix_sprts[stir];
    if (stir == bowl_mix_sprts.size()) StopMix();
  }

  void StopMix() {
    // The spoon is let go before the stage changes.
    spoon_stirring->ReleaseSpoon();
    bubble->SetActive(true);
    MiniGame2Controller::instance()->Stage_4_0();
  }

  void ActivateDoughInForm() {
    dough->SetActive(true);
    MiniGame2Controller::instance()->Stage_5_0();
  }

  KitchenController::Stages stage = KitchenController::Stages::DoNothing;  ///< The one in which a touch counts.
  Handle<SpoonStirring> spoon_stirring;
  Handle<SpriteRenderer> bowl_mix;
  std::vector<SpriteRef> bowl_mix_sprts;
  std::vector<Handle<Object>> products_in_bowl;
  Handle<Object> bubble, dough;
  Handle<Animator> bowl_anim;
  std::size_t mix_count = 0;
};

REGISTER_COMPONENT(BowlController);
