/*
 * Plays the change from calm to storm as one timed script of about 11.5 seconds. OnStart sets up
 * the layers, the sound and the flag; Cutscene then starts tweens and animator switches without
 * awaiting them, so its own pauses set the pace. One branch leaves that pace: when the storm
 * clouds finish coming down, StormOverhead takes over their motion and starts the lightning. A
 * changed pause shifts the steps after it, but not the tweens already running.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "game/story/storm/Weather.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// The storm begins: the sun sets, storm clouds roll in with lightning, and the calm sea turns into storm waves.
class Scene58Controller : public Component {
 public:
  static void Describe(Schema<Scene58Controller>& schema) {
    schema.Field("clearSky", &Scene58Controller::clearSky)
        .Field("clearWaterUp", &Scene58Controller::clearWaterUp)
        .Field("stormWaves", &Scene58Controller::stormWaves)
        .Field("sunAnimator", &Scene58Controller::sunAnimator)
        .Field("lightningAnimator", &Scene58Controller::lightningAnimator)
        .Field("shipAnimator", &Scene58Controller::shipAnimator)
        .Field("JollyRogerAnimator", &Scene58Controller::JollyRogerAnimator)
        .Field("clearSkyT", &Scene58Controller::clearSkyT)
        .Field("stormSkyT", &Scene58Controller::stormSkyT)
        .Field("shipHolder", &Scene58Controller::shipHolder)
        .Field("calmWaves", &Scene58Controller::calmWaves)
        .Field("shipCalmWave", &Scene58Controller::shipCalmWave)
        .Field("tolbo", &Scene58Controller::tolbo)
        .Operation("Lightning", &Scene58Controller::Lightning);
  }

 private:
  void OnStart() override {
    MyUtilClass::SetSortingLayerToBody(tolbo, SortingLayer::DownRacon);
    // Kept in a member, since Cutscene has to stop this same loop before it leaves the scene.
    stormSound = Sound("storm").Loop(0.8F);
    JollyRogerAnimator->Play("flag2");
    Run(Cutscene());
  }

  Routine Cutscene() {
    shipAnimator->SetBool("ShipMoveingBool_2", true);
    // This ends 11 seconds in, half a second before the scene changes, so a shorter script would
    // cut the ship's run short.
    MoveX(shipHolder, 0, 11);
    co_await Seconds(0.5F);

    Sound("tb-135").Polish("tb-48").Play();
    SetCalmWaves(calmWaves, {1, 2}, true);
    Fade(clearSky, 0, 5).Eased(Ease::InSine);
    sunAnimator->SetBool("Sunset", true);
    Fade(clearWaterUp, 0, 5).Eased(Ease::Linear);
    co_await Seconds(1);

    SetCalmWaves(calmWaves, {0, 2}, true);
    co_await Seconds(1);

    // Wave 1 goes off and on again, and so swells up anew.
    SetCalmWaves(calmWaves, {1}, false);
    SetCalmWaves(calmWaves, {1}, true);
    SetCalmWaves(calmWaves, {2}, false);
    SetCalmWaves(calmWaves, {3}, true);
    Move(clearSkyT, Place(10, 5, 0), 10);
    // The drop starts 2.5 seconds in and takes 5, so StormOverhead comes at about 7.5 and leaves
    // some 4 seconds for the lightning. The sway waits for this callback because it moves the same
    // object.
    MoveY(stormSkyT, 5, 5).OnComplete({this, &Scene58Controller::StormOverhead});
    co_await Seconds(1);

    // Waves 0, 1 and 3 are on by now, as 2 went off a second ago. 1 and 3 stay for one more second
    // beside the storm waves, so that the two seas overlap and no gap shows between them.
    SetCalmWaves(calmWaves, {0, 2}, false);
    shipAnimator->SetBool("ShipMoveingBool_1", true);
    shipAnimator->SetBool("ShipMoveingBool_2", false);
    stormWaves->object().SetActive(true);
    stormWaves->SetTrigger("StormBegin");
    stormWaves->SetBool("SeaMoveingBool_1", true);
    co_await Seconds(1);

    shipCalmWave->SetActive(false);
    SetCalmWaves(calmWaves, {1, 3}, false);
    co_await Seconds(7);

    stormSound.Stop();
    SwitchTo(Scenes::MapScene);
  }

  /// Once the clouds are down they sway, and the lightning starts.
  void StormOverhead() {
    Run(CloudMove(stormSkyT));
    lightningAnimator->SetBool("LightningStormBegin", true);
  }

  /// The lightning's clip calls this at each bolt.
  void Lightning() { Sound("lightning").Play(); }

  Handle<SpriteRenderer> clearSky, clearWaterUp;
  Handle<Animator> stormWaves, sunAnimator, lightningAnimator, shipAnimator, JollyRogerAnimator;
  Handle<Object> clearSkyT, stormSkyT, shipHolder, shipCalmWave, tolbo;
  std::vector<Handle<Object>> calmWaves;  ///< At least four.
  PlayingSound stormSound;
};

REGISTER_COMPONENT(Scene58Controller);
