/*
 * Runs the gloating, the laugh, a clip and the camera's flight in one coroutine, then leaves for
 * Scene18F. Zoom and move share one duration, so awaiting the move covers both. Finish is
 * registered as an operation because CallAfter calls it by name.
 */
#include "game/story/steps/Steps.h"

/// Mary gloats over her sleepy pie, and the camera finds Tumka listening.
class Scene4F : public Component {
 public:
  static void Describe(Schema<Scene4F>& schema) {
    schema.Field("character", &Scene4F::character)
        .Field("mainCamera", &Scene4F::mainCamera)
        .Field("workstations2", &Scene4F::workstations2)
        .Field("timeMoveCamera", &Scene4F::timeMoveCamera)
        .Field("tumka", &Scene4F::tumka)
        .Operation("RepeatingTalk", &Scene4F::RepeatingTalk)
        .Operation("Finish", &Scene4F::Finish);
  }

 private:
  void OnStart() override { Run(Plot()); }

  Routine Plot() {
    co_await Seconds(1);
    const Line plan = Voice("am-4");
    const Line laugh = Voice("am-5").Polish("am-13");
    RepeatingTalk(plan.key());
    Run(LaughAfter(plan, character, laugh));
    // Neither the line nor the laugh is awaited, so the wait is added up: 5 seconds of plan and 2
    // of laugh hold for 7.
    co_await Seconds(plan.Length() + laugh.Length());

    character->Play("jellyfish");
    // Gives the animator time to reach the new clip before CurrentAnimation asks for it.
    co_await Seconds(0.2F);
    co_await CurrentAnimation(character, 0.5F);

    Zoom(mainCamera, workstations2->localScale().x, timeMoveCamera);
    co_await Move(mainCamera, workstations2, timeMoveCamera);
    tumka->speed = 2;
    CallAfter(2, "Finish");
  }

  void RepeatingTalk(const std::string& sound) {
    // An "exit" still pending from before could end the new talk at once.
    character->ResetTrigger("exit");
    character->SetTrigger("talk");
    Voice(sound).Play();
  }

  void Finish() { SwitchTo(Scenes::Scene18F); }

  Handle<Animator> character, tumka;
  Handle<Camera> mainCamera;
  Handle<Object> workstations2;  ///< Where the camera flies; its scale is the camera's size there.
  float timeMoveCamera = 0;
};

REGISTER_COMPONENT(Scene4F);
