/*
 * Looks for a pointer press each frame and, if it lands on the collider of the object called
 * ParticleFontain while the game is not paused, plays a sound, moves the splash to the pointer and
 * punches the scale of the jet. After that it calls the timer component, which has to sit on the
 * same object as this one.
 */
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/minigames/action/fountain/Main.h"
#include "game/story/steps/Steps.h"

namespace Assets::Game::Scripts::ProjectScripts::MiniGames::mini_game_7 {

/// Passes each press on the fountain to the gauge beside it, and makes the water flinch.
class TapController : public Component {
 public:
  static void Describe(Schema<TapController>& schema) {
    schema.Field("splash", &TapController::splash).Field("jet", &TapController::jet);
  }

 private:
  void OnUpdate() override {
    if (!Input::PointerWentDown() || Main::Instance()->IsPause) return;
    const Handle<Collider> hit = Physics::At(Input::PointerInWorld());
    // The fountain is recognised by its object name alone, so the name in the scene and the one
    // here have to stay the same.
    if (!hit || hit->object().name() != "ParticleFontain") return;
    Splash();
    object().Get<MiniGame7Timer>()->TouchMoveScale();
  }

  void Splash() const {
    Sound("fountain_pat").Play();
    splash->object().SetPosition(Input::PointerInWorld());
    splash->Play();
    PunchScale(jet, {0.15F, -0.15F, 0}, 0.25F);
  }

  Handle<ParticleEmitter> splash;
  Handle<Object> jet;
};

REGISTER_COMPONENT(TapController);

}  // namespace Assets::Game::Scripts::ProjectScripts::MiniGames::mini_game_7
