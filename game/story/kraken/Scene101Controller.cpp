/*
 * Runs on a fixed timetable. OnCreate stages the crowd, then OnStart launches Plot, which sets off
 * the animals' clamour and spaces their turns with waits alone, without checking whether an
 * animation has finished.
 */
#include "game/story/steps/Steps.h"

/// Mary's fox, dog and leopard clamour at the shore and turn this way and that, and Tumka turns about to face them.
class Scene101Controller : public Component {
 public:
  static void Describe(Schema<Scene101Controller>& schema) {
    schema.Field("foxAnimator", &Scene101Controller::foxAnimator)
        .Field("dogAnimator", &Scene101Controller::dogAnimator)
        .Field("leoAnimator", &Scene101Controller::leoAnimator)
        .Field("tumkaAnimator", &Scene101Controller::tumkaAnimator)
        .Field("soundFxPirats", &Scene101Controller::soundFxPirats)
        .Field("allPirates", &Scene101Controller::allPirates)
        .Field("upPirate", &Scene101Controller::upPirate)
        .Field("flipY", &Scene101Controller::flipY);
  }

 private:
  void OnCreate() override { StageCrowd(allPirates, upPirate, SortingLayer::DownRacon); }
  void OnStart() override { Run(Plot()); }

  Routine Plot() {
    Sound(soundFxPirats).Loop(0.5F);
    foxAnimator->SetTrigger("clamor");
    dogAnimator->SetTrigger("talk");
    leoAnimator->SetTrigger("clamor");
    FaceRight(foxAnimator);
    // The waits add up, so lengthening one delays all that follows: the dog turns at 1.2 s, the
    // fox at 1.6, the dog again at 2.4, Tumka at 2.9 and the fox at 3.2, and the scene changes at
    // 5.2.
    co_await Seconds(1.2F);
    dogAnimator->object().SetAngles(flipY);
    co_await Seconds(0.4F);
    foxAnimator->object().SetAngles(flipY);
    co_await Seconds(0.8F);
    FaceRight(dogAnimator);
    co_await Seconds(0.5F);
    tumkaAnimator->object().SetAngles(flipY);
    co_await Seconds(0.3F);
    FaceRight(foxAnimator);
    co_await Seconds(2);
    SwitchTo(Scenes::Scene102);
  }

  Handle<Animator> foxAnimator, dogAnimator, leoAnimator, tumkaAnimator;
  std::string soundFxPirats;
  Crowd allPirates;
  std::vector<Handle<Object>> upPirate;
  // Half a turn about the vertical axis, shared by the dog, the fox and Tumka, so a new value
  // changes all three turns.
  Vec3 flipY{0, 180, 0};
};

REGISTER_COMPONENT(Scene101Controller);
