#include "engine/effects/ParticleEmitter.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// The ghost sailors rise on the bobbing deck and talk with Tumka. She looks her ship over, the hull close by between
/// two fades, and takes them on as her crew.
class Scene48Controller : public Component {
 public:
  static void Describe(Schema<Scene48Controller>& schema) {
    schema.Field("mainCamera", &Scene48Controller::mainCamera)
        .Field("cmeraOffsetX", &Scene48Controller::cmeraOffsetX)
        .Field("cameraOffsetY", &Scene48Controller::cameraOffsetY)
        .Field("shipHolder", &Scene48Controller::shipHolder)
        .Field("hull", &Scene48Controller::hull)
        .Field("tolbo", &Scene48Controller::tolbo)
        .Field("fader", &Scene48Controller::fader)
        .Field("cameraPoint", &Scene48Controller::cameraPoint)
        .Field("whiteMen", &Scene48Controller::whiteMen)
        .Optional()
        .Field("circle", &Scene48Controller::circle)
        .Field("whitePirateTalk", &Scene48Controller::whitePirateTalk)
        .Field("whitePirateAll", &Scene48Controller::whitePirateAll);
  }

 private:
  void OnStart() override {
    // A circle without sparks keeps an empty place, so that the lists stay side by side.
    for (const Handle<SpriteRenderer>& light : circle)
      circlePS.push_back(light->object().GetBeneath<ParticleEmitter>());
    hull->SetActive(false);
    Handle<Object> camera = mainCamera;
    camera->SetPosition({0, -8.14F, -10});
    mainCamera->size = 3;
    lookAtTarget = true;
    MyUtilClass::SetSortingLayerToBody(tolbo, SortingLayer::Tumka);
    Run(ShipMoving());
    Run(Cutscene());
    Run(CameraFollow());
    target = shipHolder;
    sound = Sound("white_people_appear").Loop();
  }

  Routine CameraFollow() {
    for (;;) {
      co_await EndOfFrame();
      if (!lookAtTarget) continue;
      const Vec3 at = target->position();
      Handle<Object>(mainCamera)->SetPosition({at.x + cmeraOffsetX, at.y + cameraOffsetY, -10});
    }
  }

  Routine ShipMoving() {
    for (;;) {
      co_await Move(shipHolder, {0, -7}, 5).Eased(Ease::InOutSine);
      co_await Move(shipHolder, {0, -6.5F}, 5).Eased(Ease::InOutSine);
    }
  }

  /// Up half a unit and down a whole one, so that each swing ends lower than it began.
  Routine HullMoving() {
    for (;;) {
      const Vec3 from = hull->position();
      co_await Move(hull, {from.x, from.y + 0.5F, 0}, 5).Eased(Ease::InOutSine);
      const Vec3 top = hull->position();
      co_await Move(hull, {top.x, top.y - 1, 0}, 5).Eased(Ease::InOutSine);
    }
  }

  Routine Cutscene() {
    co_await NextFrame();
    co_await wait3sec;
    PutOutTheCircles();
    co_await Seconds(1);

    co_await Exchange({Sound("sr1-1").Polish("s-1"), Sound("sr2-1").Polish("s2-1"), Sound("sr3-1").Polish("s3-1")},
                      {0, 1, 2});
    FrameTheCrew(kCrewSize);
    co_await Speak(tolbo, Sound("tb-126").Polish("tb-39"));

    co_await WalkToTheRail();
    co_await ActOut(tolbo, "Search");
    co_await Speak(tolbo, Sound("tb-127").Polish("tb-40"));

    Run(HullMoving());
    co_await FadeOut();
    Fade(fader, 0, 0.5F);
    target = cameraPoint;
    mainCamera->size = 5;
    Handle<Object>(mainCamera)->SetPosition(hull->position());
    hull->SetActive(true);
    co_await Speak(tolbo, Sound("tb-128").Polish("tb-41"));

    co_await FadeOut();
    Fade(fader, 0, 0.5F);
    cameraOffsetY = -1.17F;
    target = shipHolder;
    mainCamera->size = 3;
    hull->SetActive(false);
    co_await Exchange({Sound("sr1-2").Polish("s-2"), Sound("sr2-2").Polish("s2-2"), Sound("sr3-2").Polish("s3-2")},
                      {2, 1, 0});
    FrameTheCrew(kCrewSize);
    co_await Speak(tolbo, Sound("tb-129").Polish("tb-42"));

    FrameTheCrew(kCheeringSize);
    for (const Handle<Animator>& pirate : whitePirateAll) {
      pirate->SetBool("FunBool", true);
      co_await NextFrame();
    }
    co_await Seconds(CrewCheer());
    SwitchTo(Scenes::Scene49);
  }

  void PutOutTheCircles() {
    for (std::size_t i = 0; i < circle.size(); ++i) {
      Fade(circle[i], 0, 1).Eased(Ease::Linear);
      if (circlePS[i]) circlePS[i]->Stop();
    }
    sound.Stop();
  }

  /// Each line in its speaker's mouth; the talking passes straight from one to the next. The camera comes in on each
  /// speaker and the one who answers him, the last of them Tumka.
  Routine Exchange(std::vector<Line> lines, std::vector<int> talkers) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) whitePirateTalk.at(talkers[i - 1])->SetBool("TalkBool", false);
      whitePirateTalk.at(talkers[i])->SetBool("TalkBool", true);
      FrameTwo(whitePirateTalk.at(talkers[i]), i + 1 < lines.size() ? whitePirateTalk.at(talkers[i + 1]) : tolbo);
      co_await Say(lines[i]);
    }
    whitePirateTalk.at(talkers.back())->SetBool("TalkBool", false);
  }

  // The camera follows the ship: these move it along her deck and in or out.
  static constexpr float kCrewSize = 3, kTwoShotSize = 2.2F, kCheeringSize = 2.6F;

  void FrameTwo(const Handle<Animator>& speaker, const Handle<Animator>& answerer) {
    const float between = (speaker->object().position().x + answerer->object().position().x) / 2;
    Aim(between - shipHolder->position().x, Framed(kTwoShotSize));
  }

  void FrameTheCrew(float size) { Aim(0, size); }

  void Aim(float offsetX, float size) {
    constexpr float kTurn = 1.2F;
    Animate(cmeraOffsetX, offsetX, kTurn, {this, [this](float x) { cmeraOffsetX = x; }}).Eased(Ease::InOutSine);
    Zoom(mainCamera, size, kTurn).Eased(Ease::InOutSine);
  }

  /// Over to the rail, with the camera coming in close to her and then following her: near enough to see her face, and
  /// far enough to keep her whole from her ears to her feet while she speaks there.
  Routine WalkToTheRail() {
    constexpr float kCloseSize = 1.3F, kAboveHerFeet = 1.1F;
    tolbo->SetBool("WalkBool", true);
    MoveLocal(tolbo, {-2.353F, -1.585F, 10}, 3).Eased(Ease::Linear);
    lookAtTarget = false;
    Zoom(mainCamera, kCloseSize, 3).Eased(Ease::Linear);
    const Vec3 her = tolbo->object().position();
    Move(mainCamera, {her.x, her.y + kAboveHerFeet, -10}, 0.5F).Eased(Ease::Linear);
    co_await wait05sec;
    target = tolbo;
    cameraOffsetY = kAboveHerFeet;
    lookAtTarget = true;
    co_await wait3sec;
    tolbo->SetBool("WalkBool", false);
    co_await wait1_5sec;
  }

  Routine FadeOut() {
    Fade(fader, 1, 0.5F);
    co_await wait05sec;
  }

  Handle<Camera> mainCamera;
  float cmeraOffsetX = 0, cameraOffsetY = 0;
  Handle<Object> shipHolder, hull, cameraPoint, whiteMen;
  Handle<Animator> tolbo;
  Handle<Graphic> fader;
  std::vector<Handle<SpriteRenderer>> circle;
  std::vector<Handle<Animator>> whitePirateTalk, whitePirateAll;

  std::vector<Handle<ParticleEmitter>> circlePS;
  Handle<Object> target;
  bool lookAtTarget = false;
  PlayingSound sound;
  Seconds wait05sec{0.5F}, wait1_5sec{1.5F}, wait3sec{3};
};

REGISTER_COMPONENT(Scene48Controller);
