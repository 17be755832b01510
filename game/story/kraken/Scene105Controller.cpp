#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// Mary's animals run off in a panic from the ghost sailors, who see through the pretend kraken. They glide to the
/// whale in a growing glow and give it to him in a white flash; he laughs and blows his fountain.
class Scene105Controller : public Component {
 public:
  static void Describe(Schema<Scene105Controller>& schema) {
    schema.Field("mainCamera", &Scene105Controller::mainCamera)
        .Field("cameraMovePoint", &Scene105Controller::cameraMovePoint)
        .Field("speakerShots", &Scene105Controller::speakerShots)
        .Field("fader", &Scene105Controller::fader)
        .Field("whiteMen", &Scene105Controller::whiteMen)
        .Field("whiteMenPath", &Scene105Controller::whiteMenPath)
        .Field("glowMen", &Scene105Controller::glowMen)
        .Field("timeJump", &Scene105Controller::timeJump)
        .Field("allPirates", &Scene105Controller::allPirates)
        .Field("upPirate", &Scene105Controller::upPirate)
        .Field("whale", &Scene105Controller::whale)
        .Field("whaleGlow", &Scene105Controller::whaleGlow)
        .Field("whaleFontan", &Scene105Controller::whaleFontan)
        .Field("fox", &Scene105Controller::fox)
        .Field("dog", &Scene105Controller::dog)
        .Field("leo", &Scene105Controller::leo)
        .Field("cat", &Scene105Controller::cat)
        .Field("tumka", &Scene105Controller::tumka)
        .Field("foxPath", &Scene105Controller::foxPath)
        .Field("leoPath", &Scene105Controller::leoPath)
        .Field("dogPath", &Scene105Controller::dogPath)
        .Field("endPoint", &Scene105Controller::endPoint)
        .Field("foxBack", &Scene105Controller::foxBack)
        .Field("flipY", &Scene105Controller::flipY);
  }

 private:
  void OnCreate() override {
    StageCrowd(allPirates, upPirate, SortingLayer::UpRacoon);
    MyUtilClass::SetSortingLayerToBody(tumka, SortingLayer::Tumka);
  }

  void OnStart() override {
    foxT = fox;
    catT = cat;
    leoT = leo;
    dogT = dog;
    Run(Cutscene());
  }

  Routine Cutscene() {
    fox->Play("walkClamor");
    cat->Play("walkClamor");
    dog->SetTrigger("clamor");
    leo->SetTrigger("clamor");
    co_await NextFrame();

    Run(PiratesPanicGoOut());
    co_await Say(Sound("tb-175_1"));

    Zoom(mainCamera, Framed(kCrew), 4).Eased(Ease::Linear);
    Move(mainCamera, cameraMovePoint.at(0), 4).Eased(Ease::Linear);
    co_await Speak(allPirates.at(0), Sound("sr1-9").Polish("s-9"), 0.2F);
    Lean(0, kClose);
    co_await Speak(allPirates.at(1), Sound("sr2-9").Polish("s2-9"), 0.2F);
    Lean(1, kClose);
    co_await Speak(allPirates.at(2), Sound("sr3-9").Polish("s3-9"), 0.2F);

    Rotate(tumka, flipY, 0);
    tumka->Play("idle_talk");
    Lean(2, kClose + 0.2F);
    co_await Say(Sound("tb-176").Polish("tb-88"));
    tumka->Play("idle");
    Lean(3, kCrew + 0.1F);
    co_await Speak(allPirates.at(0), Sound("sr1-10").Polish("s-10"));

    co_await GiveTheGlow();

    co_await Speak(fox, Sound("p2-9").Polish("p2-5"));
    whale->SetTrigger("laugh");
    co_await Say(Sound("md-22").Polish("md-20"));
    whale->SetTrigger("idle");
    whale->SetTrigger("fontan");
    whaleFontan->SetActive(true);
    co_await Seconds(3);
    SwitchTo(Scenes::Scene106);
  }

  /// The ghost sailors glide to the whale and glow ever brighter, and in a white flash the glow goes over to him.
  Routine GiveTheGlow() {
    Reframe(mainCamera, Vec2(cameraMovePoint.at(1)->position()), kBay, 4);
    const std::vector<Place> path(whiteMenPath.begin(), whiteMenPath.end());
    co_await NextFrame();

    for (const auto& pirate : allPirates) pirate->SetBool("WalkBool", true);
    FollowPath(whiteMen, path, timeJump, {.shape = PathShape::Smooth, .resolution = 5}).Eased(Ease::Linear);
    co_await Seconds(1);
    Scale(glowMen, 20, 6).Eased(Ease::InSine);
    co_await Seconds(1);
    for (const auto& pirate : allPirates) pirate->SetBool("WalkBool", false);
    co_await Seconds(3);

    // The shimmer is made to loop: it goes on while the light spreads, and dies away with it.
    const Line shimmer = Sound("white_people_appear");
    shimmer.Loop();
    Fade(fader, 1, 0.5F).Eased(Ease::Linear);
    co_await Seconds(0.5F);
    glowMen->SetActive(false);
    Fade(fader, 0, 1).Eased(Ease::Linear);
    whaleGlow->SetActive(true);
    Scale(whaleGlow, 0, 4).Eased(Ease::Linear);
    Reframe(mainCamera, Vec2(cameraMovePoint.at(2)->position()), kFox, 4);
    Run(FoxComesBack());
    co_await Seconds(3);
    shimmer.Stop(1);
    co_await Seconds(1);
  }

  /// The fox, who ran off first, comes back along the beach to see what the flash was, in time to tell of it.
  Routine FoxComesBack() {
    Rotate(foxT, {0, 0, 0}, 0);
    fox->CrossFade("run", 0.2F);
    co_await Dash(foxT, foxBack, 3);
    fox->CrossFade("idle", 0.2F);
  }

  /// The fox, the dog and the leopard dash this way and that, and then all run off the same way, the cat with them.
  Routine PiratesPanicGoOut() {
    co_await NextFrame();
    fox->Play("walkClamor");
    Dash(foxT, foxPath.at(0), 2);
    dog->SetTrigger("clamor");
    leo->SetTrigger("clamor");
    co_await Seconds(1);

    dog->CrossFade("walkClamor", 0.1F);
    Move(dogT, dogPath.at(0), 0.5F).Eased(Ease::Linear);
    co_await Seconds(0.5F);

    leo->CrossFade("walkClamor", 0.1F);
    Dash(leoT, leoPath.at(0), 2.5F);
    Rotate(dogT, flipY, 0);
    Dash(dogT, dogPath.at(1), 2);
    co_await Seconds(0.5F);

    Rotate(foxT, {0, 0, 0}, 0);
    Dash(foxT, foxPath.at(1), 1.5F);
    co_await Seconds(1.5F);

    Rotate(foxT, flipY, 0);
    Move(foxT, endPoint, 5).Eased(Ease::InOutSine);
    dog->CrossFade("run", 0.2F);
    Move(dogT, endPoint, 3).Eased(Ease::Linear);
    co_await Seconds(0.5F);

    fox->CrossFade("run", 0.2F);
    leo->CrossFade("run", 0.2F);
    Move(leoT, endPoint, 3).Eased(Ease::Linear);
    // The cat goes last, so that she is not left at the edge of a wide screen once the camera comes in.
    cat->CrossFade("run", 0.2F);
    Rotate(catT, flipY, 0);
    Move(catT, endPoint, 3.5F).Eased(Ease::Linear);
  }

  /// The close-up glides over to the shot, a little nearer or further off.
  void Lean(int shot, float size) { Reframe(mainCamera, Vec2(speakerShots.at(shot)->position()), size, 1.2F); }

  /// To the point, growing or shrinking to its scale on the way, as if it lay nearer or further off.
  static Tween Dash(Handle<Object> runner, Handle<Object> to, float seconds) {
    Scale(runner, to->localScale(), seconds).Eased(Ease::Linear);
    return Move(runner, to, seconds).Eased(Ease::Linear);
  }

  /// Tumka and her three ghost sailors, all whole; nearer the one who speaks; the bay from Tumka to the last of Mary's
  /// riders; from Tumka and the fox to the riders, as the fox tells of the whale and he laughs and blows.
  static constexpr float kCrew = 3.6F, kClose = 3.1F, kBay = 6.5F, kFox = 6.3F;

  Handle<Camera> mainCamera;
  std::vector<Handle<Object>> cameraMovePoint, speakerShots;
  Handle<Graphic> fader;
  Handle<Object> whiteMen;
  std::vector<Handle<Object>> whiteMenPath;
  Handle<Object> glowMen;
  float timeJump = 0;
  Crowd allPirates;
  std::vector<Handle<Object>> upPirate;
  Handle<Animator> whale;
  Handle<Object> whaleGlow, whaleFontan;
  Handle<Animator> fox, dog, leo, cat, tumka;
  std::vector<Handle<Object>> foxPath, leoPath, dogPath;
  Handle<Object> endPoint, foxBack;
  Handle<Object> foxT, dogT, leoT, catT;
  Vec3 flipY{0, 180, 0};
};

REGISTER_COMPONENT(Scene105Controller);
