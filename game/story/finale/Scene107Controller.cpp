/*
 * Plays the farewell as one long routine, which hands over to Transform for the change and to
 * RunForJoy for the ending, and awaits both, so the parts never overlap. Within a part, a camera
 * or figure move that is not awaited runs alongside the steps after it, and the waits are tuned to
 * those lengths. Animator flags stay set until they are cleared, sometimes in the next part, so
 * moving a step means following its flags too.
 */
#include "engine/effects/ParticleEmitter.h"
#include "framework/ads/AdsManager.h"
#include "game/story/steps/Steps.h"

/// Tumka kisses the whale goodbye; in a white flash he becomes a prince again, and she runs about for joy.
class Scene107Controller : public Component {
 public:
  static void Describe(Schema<Scene107Controller>& schema) {
    schema.Field("mainCamera", &Scene107Controller::mainCamera)
        .Field("cameraPoints", &Scene107Controller::cameraPoints)
        .Field("fader", &Scene107Controller::fader)
        .Field("tolbo", &Scene107Controller::tolbo)
        .Field("tolboPoints", &Scene107Controller::tolboPoints)
        .Field("tolboPrince", &Scene107Controller::tolboPrince)
        .Field("whaleHolder", &Scene107Controller::whaleHolder)
        .Field("whaleTransformation", &Scene107Controller::whaleTransformation)
        .Field("whalePoints", &Scene107Controller::whalePoints);
  }

 private:
  void OnStart() override { Run(Start()); }

  Routine Start() {
    // Neither move is awaited. The waits below add up to 3.6 seconds, so the whale has been in
    // place for 0.6 seconds when Tumka speaks, while the seven-second camera move is still going
    // on.
    Reframe(mainCamera, Vec2(cameraPoints.at(0)->position()), kMeeting, 7);
    Move(whaleHolder, whalePoints.at(0), 3).Eased(Ease::OutSine);
    co_await Seconds(2);
    co_await Seconds(0.6F);
    co_await wait1sec;

    tolbo->SetBool("TalkBool", true);
    co_await Say(Sound("tb-178").Polish("tb-90"));
    tolbo->SetBool("TalkBool", false);
    tolbo->SetBool("WalkBool", true);
    Reframe(mainCamera, Vec2(cameraPoints.at(1)->position()), kCloseUp, 2);
    co_await Move(tolbo, tolboPoints.at(0), 2).Eased(Ease::Linear);
    tolbo->SetBool("WalkBool", false);
    tolbo->CrossFade("kissTolbo", 0.25F);
    co_await Seconds(1.1F);
    tolbo->CrossFade("idle", 0.25F);
    tolbo->SetFloat("Direction", -1);
    tolbo->SetBool("WalkBool", true);
    // WalkBool is still on when she arrives; Transform clears it as its first step.
    co_await Move(tolbo, tolboPoints.at(1), 1.5F).Eased(Ease::OutSine);

    co_await Transform();

    tolboPrince->SetBool("Talk2Bool", true);
    Lean(3);
    // The length is read once, as the line starts, because one second of it passes before her
    // surprise. A line of 5 seconds is waited out as 1 + 4, so the line has to last longer than a
    // second.
    const float princeSpeaks = Sound("pr-1").Play().TimeLeft();
    co_await wait1sec;
    AdsManager::ShowSmallBanner(BannerPosition::Undefined);
    tolbo->SetTrigger("Surprise");
    co_await Seconds(princeSpeaks - 1);
    tolboPrince->SetBool("Talk2Bool", false);
    tolbo->SetBool("TalkBool", true);
    // Point 2 frames Tumka's answer, and point 3 the prince's lines.
    Lean(2);
    co_await Say(Sound("tb-180").Polish("tb-92"));
    tolbo->SetBool("TalkBool", false);
    tolboPrince->SetTrigger("talk");
    Lean(3);
    co_await Say(Sound("pr-2"));
    tolboPrince->SetTrigger("exit");
    tolbo->SetBool("TalkBool", true);
    Reframe(mainCamera, Vec2(cameraPoints.at(1)->position()), kCloseUp);
    co_await Say(Sound("tb-181").Polish("tb-93"));

    co_await RunForJoy();
    SwitchTo(Scenes::Scene108_0);
  }

  /// She steps back and wonders at the sparkles; a flash, and where the whale was stands the prince.
  Routine Transform() {
    tolbo->SetBool("WalkBool", false);
    tolbo->SetBool("TalkBool", true);
    whaleTransformation->object().SetActive(true);
    // In the same second the whale glides to the prince's place and shrinks to half its size, so
    // that the prince later appears where it was.
    Move(whaleHolder, tolboPrince, 1).Eased(Ease::Linear);
    Scale(whaleHolder, whaleHolder->scale() * 0.5F, 1).Eased(Ease::Linear);
    co_await Say(Sound("tb-179").Polish("tb-91"));
    tolbo->SetBool("TalkBool", false);
    co_await wait1sec;
    Sound("whaleToPrince").Play();
    Fade(fader, 1, 1);
    co_await wait1sec;
    // The flash has just reached full strength after its one second. No wait separates this from
    // the swap below, so whale and prince change places while the fader still covers them.
    Fade(fader, 0, 2).Eased(Ease::Linear);
    tolboPrince->object().SetActive(true);
    whaleHolder->SetActive(false);
    // One second longer than the fader takes to clear, so the prince is in full view before he
    // speaks.
    co_await wait3sec;
  }

  /// The two-shot draws in towards the camera point.
  void Lean(int point) { Reframe(mainCamera, Vec2(cameraPoints.at(point)->position()), kTwoShot); }

  /// Away, back again, a shout, and away to Papa.
  Routine RunForJoy() {
    // Ends the talking that Start switched on for the line before.
    tolbo->SetBool("TalkBool", false);
    Reframe(mainCamera, Vec2(cameraPoints.at(4)->position()), kJoyful, 2);
    FaceLeft(tolbo);
    tolbo->SetBool("RunBool", true);
    Move(tolbo, tolboPoints.at(2), 3).Eased(Ease::Linear);
    // Each run lasts as long as the wait after it, so she arrives before she turns or stops.
    co_await wait3sec;
    FaceRight(tolbo);
    Move(tolbo, tolboPoints.at(3), 3).Eased(Ease::Linear);
    co_await wait3sec;
    tolbo->SetBool("RunBool", false);
    tolbo->SetBool("TalkBool", true);
    co_await Seconds(Sound("tb-182").Polish("tb-94").Play().TimeLeft() + 0.2F);
    tolbo->SetBool("TalkBool", false);
    FaceLeft(tolbo);
    tolbo->SetBool("RunBool", true);
    Move(tolbo, tolboPoints.at(2), 3).Eased(Ease::Linear);
    co_await wait3sec;
  }

  static constexpr float kMeeting = 4.2F, kCloseUp = 2.47F, kTwoShot = 2.6F, kJoyful = 3.4F;

  Handle<Camera> mainCamera;
  // The routines use camera points 0 to 4, Tumka's points 0 to 3 and whale point 0; at() throws if
  // a list is shorter.
  std::vector<Handle<Object>> cameraPoints, tolboPoints, whalePoints;
  Handle<Graphic> fader;
  Handle<Animator> tolbo, tolboPrince;
  Handle<Object> whaleHolder;
  Handle<ParticleEmitter> whaleTransformation;
  Seconds wait1sec{1}, wait3sec{3};
};

REGISTER_COMPONENT(Scene107Controller);
