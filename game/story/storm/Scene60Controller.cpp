/*
 * Clears the storm with three routines side by side: CloudMove sways the clouds, JustAdjust works
 * through the change of weather, and TimeToEndLevel alone decides when the scene is left.
 * JustAdjust starts its fades and moves without awaiting them, and its last step comes about 6.4
 * seconds in. The rise of the storm clouds ends in CloudsGone, which switches them off. A step
 * added to the script has to fit into the time that the timer allows.
 */
#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/story/storm/Weather.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// The storm blows over: the sky clears, the sun comes up again and an island comes into sight.
class Scene60Controller : public Component {
 public:
  static void Describe(Schema<Scene60Controller>& schema) {
    schema.Field("stormSky", &Scene60Controller::stormSky)
        .Field("stormWater", &Scene60Controller::stormWater)
        .Field("stormWaves", &Scene60Controller::stormWaves)
        .Field("sunAnimator", &Scene60Controller::sunAnimator)
        .Field("shipAnimator", &Scene60Controller::shipAnimator)
        .Field("JollyRogerAnimator", &Scene60Controller::JollyRogerAnimator)
        .Field("clearSkyT", &Scene60Controller::clearSkyT)
        .Field("stormSkyT", &Scene60Controller::stormSkyT)
        .Field("shipHolder", &Scene60Controller::shipHolder)
        .Field("island", &Scene60Controller::island)
        .Field("calmWaves", &Scene60Controller::calmWaves)
        .Field("shipCalmWave", &Scene60Controller::shipCalmWave)
        .Field("tolbo", &Scene60Controller::tolbo);
  }

 private:
  void OnStart() override {
    Sound("more_i_chaiki").Loop(0.6F);
    MyUtilClass::SetSortingLayerToBody(tolbo, SortingLayer::Tumka);
    JollyRogerAnimator->Play("flag2");
    shipAnimator->SetBool("ShipMoveingBool_1", true);
    stormWaves->SetBool("SeaMoveingBool_1", true);
    Run(CloudMove(stormSkyT));
    Run(JustAdjust());
    Run(TimeToEndLevel());
  }

  // Counted from the start, the pauses put the fades at 0.4 seconds, the lifting of the clouds at
  // 2.4 and the later wave steps at 4.4 and 6.4.
  Routine JustAdjust() {
    MoveX(shipHolder, 0, 10);
    co_await Seconds(0.2F);

    Sound("tb-136").Polish("tb-49").Play();
    co_await Seconds(0.2F);

    Fade(stormSky, 0, 5).Eased(Ease::InSine);
    Fade(stormWater, 0, 5).Eased(Ease::InSine);
    sunAnimator->SetBool("Sunshine", true);
    stormWaves->SetBool("StormEnd", true);
    co_await Seconds(2);

    shipAnimator->SetBool("ShipMoveingBool_1", false);
    shipAnimator->SetBool("ShipMoveingBool_2", true);
    // The rise begins 2.4 seconds in and lasts 6, so CloudsGone comes at about 8.4, before the
    // timer ends the scene.
    MoveY(stormSkyT, 10, 6).OnComplete({this, &Scene60Controller::CloudsGone});
    MoveY(clearSkyT, 0.35F, 6);
    MoveX(island, -4.68F, 6).Eased(Ease::Linear);
    shipCalmWave->SetActive(true);
    SetCalmWaves(calmWaves, {0, 2}, true);
    co_await Seconds(2);

    // Waves 0 and 2 have been on since the step before, so only 1 and 3 can change here.
    SetCalmWaves(calmWaves, {0, 2, 1, 3}, true);
    co_await Seconds(2);

    SetCalmWaves(calmWaves, {1, 3}, true);
  }

  /// The scene ends after ten seconds, whatever the script is doing by then.
  Routine TimeToEndLevel() {
    constexpr float kLength = 10;
    float sum = 0;
    // Each pass waits for a frame before it adds that frame's time, and a sum of exactly 10 goes
    // round once more. With frames of 0.25 seconds the sum is 10 after 40 of them, and the scene
    // changes on the 41st, at 10.25.
    do {
      co_await NextFrame();
      sum += Time::Delta();
    } while (sum <= kLength);
    SwitchTo(Scenes::Scene61);
  }

  void CloudsGone() { stormSkyT->SetActive(false); }

  Handle<SpriteRenderer> stormSky, stormWater;
  Handle<Animator> stormWaves, sunAnimator, shipAnimator, JollyRogerAnimator;
  Handle<Object> clearSkyT, stormSkyT, shipHolder, island, shipCalmWave, tolbo;
  std::vector<Handle<Object>> calmWaves;  ///< At least four.
};

REGISTER_COMPONENT(Scene60Controller);
