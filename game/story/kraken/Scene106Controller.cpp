#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// The sea shakes and the real kraken rises, looking for her baby. Tumka tells her where it is, and Mary jumps into
/// the sea and swims off, while the whale and the kraken speak again.
class Scene106Controller : public Component {
 public:
  static void Describe(Schema<Scene106Controller>& schema) {
    schema.Field("mainCamera", &Scene106Controller::mainCamera)
        .Field("cameraPoints", &Scene106Controller::cameraPoints)
        .Field("ridersShot", &Scene106Controller::ridersShot)
        .Field("whale", &Scene106Controller::whale)
        .Field("realKraken", &Scene106Controller::realKraken)
        .Field("realKrakenAnimator", &Scene106Controller::realKrakenAnimator)
        .Field("realKrakenPath", &Scene106Controller::realKrakenPath)
        .Field("mary", &Scene106Controller::mary)
        .Field("maryInSea", &Scene106Controller::maryInSea)
        .Field("marySwimTime", &Scene106Controller::marySwimTime)
        .Field("maryPath", &Scene106Controller::maryPath)
        .Field("pirates", &Scene106Controller::pirates)
        .Field("easeMaryJump", &Scene106Controller::easeMaryJump)
        .Field("jellyRoger", &Scene106Controller::jellyRoger);
  }

 private:
  /// The waypoint at which she is in the water, counting the place that she jumps from.
  static constexpr int kSplashdown = 2;

  void OnStart() override {
    jellyRoger->Play("flag2");
    maryAnimator = mary->Get<Animator>();
    mainCameraT = mainCamera;
    CutTo(ridersShot, Framed(kRiders, kKeepsWidth));
    Run(Cutscene());
    MyUtilClass::SetSortingLayerToBody(realKrakenAnimator, SortingLayer::DownRacon);
  }

  Routine Cutscene() {
    whale->SetTrigger("speak");
    co_await Say(Sound("md-23").Polish("md-21"));
    whale->SetTrigger("idle");
    ShakePosition(mainCameraT, 2, {.strength = 1, .vibrato = 30, .randomness = 75}).Eased(Ease::Linear);
    co_await Seconds(2);

    Rotate(mary, {0, 180, 0}, 0);
    TurnPirates({0, 0, 0});
    // Straight out to the bay, where she has come up head and shoulders out of the water, so that she is seen saying
    // all of her line while she rises the rest of the way.
    CutTo(cameraPoints.at(0), Framed(kKraken));
    Move(realKraken, realKrakenPath.at(0), 6);
    co_await KrakenSays(Sound("kr-1"));
    // Back to the beach, close on Tumka as she answers, there before she starts so that she is seen saying all of it.
    Reframe(mainCamera, Vec2(cameraPoints.at(1)->position()), kTumka, 1, kKeepsWidth);
    co_await Seconds(1);

    co_await Say(Sound("tb-177").Polish("tb-58"));

    // Over to Mary and her riders as she takes fright, with the whale beside them.
    TurnPirates({0, 180, 0});
    CutTo(ridersShot, Framed(kRiders, kKeepsWidth));
    co_await Speak(maryAnimator, Sound("am-153").Polish("am-36"), 1);

    Rotate(mary, {0, 0, 0}, 0);
    maryAnimator->SetTrigger("leap");
    const std::vector<Place> path(maryPath.begin(), maryPath.end());
    Zoom(mainCamera, Framed(kWide, kClosing), 4);
    Move(mainCameraT, WideShot(), 4);
    swim = {};
    FollowPath(mary, path, marySwimTime, {.shape = PathShape::Smooth, .resolution = 5})
        .Eased(easeMaryJump)
        .OnWaypoint({this, &Scene106Controller::Reached});
    co_await Seconds(3);

    if (swim.IsPlaying()) swim.Stop();
    whale->SetTrigger("speak");
    co_await Say(Sound("md-24").Polish("m-22"));

    whale->SetTrigger("idle");
    Reframe(mainCamera, Vec2(cameraPoints.at(3)->position()), kWide + 0.3F, 10);
    Move(realKraken, realKrakenPath.at(1), 15);
    co_await KrakenSays(Sound("kr-2"));
    co_await Seconds(0.5F);
    SwitchTo(Scenes::Scene107);
  }

  /// In the water she starts to swim, and is heard splashing.
  void Reached(int waypoint) {
    if (waypoint != kSplashdown) return;
    swim = Sound("mary_swim").Loop();
    maryAnimator->SetBool("WalkBool", true);
    maryInSea->SetActive(true);
  }

  /// The wide shot over the bay keeps its left edge on every screen, so that the whale is whole beside it and Tumka
  /// stays out of it on the beach: a narrower screen loses the open sea on the right, and a wider one comes a little
  /// closer, keeps its bottom edge too and gains open sea.
  Vec3 WideShot() const {
    constexpr float kFramed = 16.F / 9;
    const float size = Framed(kWide, kClosing);
    const float gained = size * Screen::Aspect() - kWide * kFramed;
    return cameraPoints.at(2)->position() + Vec3(gained, std::min(0.F, size - kWide), 0);
  }

  void CutTo(Handle<Object> shot, float size) {
    mainCameraT->SetPosition(Vec3(Vec2(shot->position()), mainCameraT->position().z));
    mainCamera->size = size;
  }

  Routine KrakenSays(Line line) {
    realKrakenAnimator->SetBool("TalkBool", true);
    co_await Say(line);
    realKrakenAnimator->SetBool("TalkBool", false);
  }

  void TurnPirates(Vec3 angles) {
    for (const auto& pirate : pirates) Rotate(pirate, angles, 0);
  }

  /// The big kraken's face; Tumka on the beach; the whale, Mary and her riders; the bay that Mary swims across.
  static constexpr float kKraken = 4.3F, kTumka = 3.2F, kRiders = 5, kWide = 9;
  /// How much of the width that a very wide screen gains the wide shot takes back, and all of it (see `Framed`).
  static constexpr float kClosing = 1, kKeepsWidth = 2;

  Handle<Camera> mainCamera;
  std::vector<Handle<Object>> cameraPoints;
  Handle<Object> ridersShot;
  Handle<Animator> whale;
  Handle<Object> realKraken;
  Handle<Animator> realKrakenAnimator;
  std::vector<Handle<Object>> realKrakenPath;
  Handle<Object> mary, maryInSea;
  float marySwimTime = 0;
  std::vector<Handle<Object>> maryPath;
  std::vector<Handle<Object>> pirates;
  Ease easeMaryJump = Ease::OutQuad;
  Handle<Animator> jellyRoger;
  Handle<Animator> maryAnimator;
  Handle<Object> mainCameraT;
  PlayingSound swim;
};

REGISTER_COMPONENT(Scene106Controller);
