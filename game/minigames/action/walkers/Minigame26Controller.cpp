#include "game/minigames/action/walkers/Minigame26Controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "framework/audio/AudioController.h"
#include "framework/core/PauseManager.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/Karvel/Talker.h"

namespace {

constexpr float kWalkSeconds = 3;

}  // namespace

void Minigame26Controller::Describe(Schema<Minigame26Controller>& schema) {
  schema.Field("characters", &Minigame26Controller::characters).Field("wayPoints", &Minigame26Controller::wayPoints);
}

void Minigame26Controller::OnStart() {
  if (wayPoints.size() != characters.size()) {
    // Without a place of its own a dancer could never arrive, and the game would never end.
    Log::Error("{}: {} dancers need as many places, not {}", object().name(), characters.size(), wayPoints.size());
  }
  SpreadOut();
  AudioControllerBase::Release(false);
  AudioControllerBase::PlayMusic("Loop_6_song", 1, true);
  for (const Handle<PlayerController>& dancer : characters) {
    dancer->animPlayer->SetFloat("Random", Random::Value());
    dancer->animPlayer->SetInt("DanceType", Random::Int(0, 3));
    dancer->animPlayer->SetInt("IdleType", 3);
  }
  World::Find("Mary")->Get<PlayerController>()->animPlayer->SetInt("IdleType", 3);
  AudioController::PlaySound("crowd_sound", StreamGroup::FX, 1, true);
  Run(Party());
}

// The dancers are placed for the narrowest screen. A wider one shows more of the beach to the right, and they stretch
// away from the leftmost over it, as far as keeps every hit area on the screen, so that each stands clearer of the
// next.
void Minigame26Controller::SpreadOut() {
  constexpr float kRoom = 0.3F;  // Between the last hit area and the screen's edge, so that no picture grazes it.
  const float edge = Camera::Main()->View().max.x - kRoom;
  float left = std::numeric_limits<float>::max();
  for (const Handle<PlayerController>& dancer : characters) left = std::min(left, dancer->object().position().x);
  float stretch = std::numeric_limits<float>::infinity();
  for (const Handle<PlayerController>& dancer : characters) {
    const float x = dancer->object().position().x, reach = dancer->object().Get<Collider>()->Bounds().max.x - x;
    if (x > left) stretch = std::min(stretch, (edge - reach - left) / (x - left));
  }
  if (stretch <= 1 || !std::isfinite(stretch)) return;
  for (const Handle<PlayerController>& dancer : characters) {
    Vec3 at = dancer->object().position();
    at.x = left + (at.x - left) * stretch;
    dancer->object().SetPosition(at);
  }
}

Routine Minigame26Controller::Party() {
  co_await Seconds(1);
  co_await Say(Sound("tb-118").Polish("tb-186"));
  game = true;
  co_await Until([this] { return !game; });
  Log::Info("COMPLETED!!!");
  co_await Say(Sound("tb-119").Polish("tb-187"));
  co_await Seconds(2);
  SwitchTo(Scenes::Scene111);
}

Routine Minigame26Controller::Say(const Line& line) {
  Talker::instance()->TalkQueue(line.key(), false);
  co_await Until([] { return !Talker::instance()->isTalkingNow; });
}

void Minigame26Controller::OnUpdate() {
  if (!game || !Input::PointerWentDown() || PauseManager::IsPaused()) return;
  for (const Handle<Collider>& hit : Physics::AllAt(Input::PointerInWorld())) {
    const Handle<PlayerController> hero = hit->object().Get<PlayerController>();
    const auto found = std::ranges::find(characters, hero);
    // Mary and anyone else who is not dancing is passed over.
    if (!hero || found == characters.end()) continue;
    SendOff(static_cast<std::size_t>(found - characters.begin()));
    return;
  }
}

void Minigame26Controller::SendOff(std::size_t index) {
  const Handle<PlayerController> hero = characters.at(index);
  hero->animPlayer->SetInt("DanceType", 0);
  hero->animPlayer->SetInt("IdleType", 0);
  // Walking, so that the feet keep up with the way.
  hero->SetFakeWalk(true);
  if (wayPoints.at(index)->position().x < hero->object().position().x) {
    FaceLeft(&hero->object());
  } else {
    FaceRight(&hero->object());
  }
  Move(&hero->object(), wayPoints.at(index), kWalkSeconds).OnComplete({this, [this, hero] {
                                                                         OnMovementCompleted(hero);
                                                                       }});
  hero->object().Get<Collider>()->SetEnabled(false);
}

void Minigame26Controller::OnMovementCompleted(Handle<PlayerController> hero) {
  hero->SetFakeWalk(false);
  if (++count == static_cast<int>(characters.size())) game = false;
}

REGISTER_COMPONENT(Minigame26Controller);
