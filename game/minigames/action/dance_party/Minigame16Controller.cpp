/*
 * Runs the party as one routine, from the spoken introduction through the timed dancing to the
 * result panels. While danceAllowed is set, OnUpdate passes presses to the dancers under the
 * pointer. Fans reach this object through instance() to report their coins, which go straight into
 * both count texts.
 */
#include "game/minigames/action/dance_party/Minigame16Controller.h"

#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "framework/audio/AudioController.h"
#include "framework/core/PauseManager.h"
#include "game/minigames/action/dance_party/DancerController.h"
#include "game/story/steps/Line.h"

namespace DanceParty {
namespace {

constexpr float kPartySeconds = 60;

struct Shared {
  Handle<Minigame16Controller> instance;
};

}  // namespace

void Minigame16Controller::Describe(Schema<Minigame16Controller>& schema) {
  using Self = Minigame16Controller;
  schema.Field("coinsCountText", &Self::coinsCountText)
      .Field("coinsCountFinalText", &Self::coinsCountFinalText)
      .Field("resultPanel", &Self::resultPanel)
      .Field("finalPanel", &Self::finalPanel);
}

// Returns a reference so that OnStart can fill it in; until then the handle is unset.
Handle<Minigame16Controller>& Minigame16Controller::instance() { return Service<Shared>().instance; }

void Minigame16Controller::OnStart() {
  instance() = this;
  tumka = World::Find("Tumka")->Get<PlayerController>();
  AudioControllerBase::Release(false);
  AudioControllerBase::PlayMusic("Loop_11_song", 1, true);
  Run(Party());
}

Routine Minigame16Controller::Party() {
  co_await Seconds(1);
  // Clears earlier speech so that the introduction does not have to wait behind it.
  Talker::instance()->StopTalkingAndClearQueue();
  co_await Say(Voice("tb-94").Polish("tb-94_game").key());
  co_await Seconds(1);
  co_await Tutorial();
  PlayingSound crowd = Sound("crowd_sound").Loop();
  // Called directly, so Tumka dances before any tap; presses count only from the next line on.
  tumka->object().Get<DancerController>()->Dance();
  danceAllowed = true;
  co_await Seconds(kPartySeconds);
  // Finish also stops the fans, so the count is final well before the panels show it.
  for (const Handle<DancerController>& dancer : World::FindAll<DancerController>()) dancer->Finish();
  danceAllowed = false;
  crowd.Stop();
  Talker::instance()->TalkQueue(Voice("tb-97").Polish("tb-97_game").key(), false);
  co_await Until([] { return !Talker::instance()->isTalkingNow; });
  co_await Seconds(0.5F);
  resultPanel->object().SetActive(true);
  co_await Seconds(0.5F);
  finalPanel->object().SetActive(true);
}

Routine Minigame16Controller::Tutorial() {
  co_await Say(Voice("tb-95").Polish("tb-95_game").key());
  co_await Seconds(1);
  co_await Say(Voice("tb-96").Polish("tb-96_game").key());
}

Routine Minigame16Controller::Say(const std::string& line) {
  // The line is queued on Tumka's own player, and the routine resumes once she falls silent, so
  // lines said one after another do not overlap.
  tumka->TalkQueue(line, false);
  co_await Until([this] { return !tumka->amITalkingSomethingNow; });
}

void Minigame16Controller::OnUpdate() {
  if (danceAllowed && Input::PointerWentDown() && !PauseManager::IsPaused()) DanceWherePressed();
}

void Minigame16Controller::DanceWherePressed() const {
  // Dancers that overlap there all dance.
  for (const Handle<Collider>& hit : Physics::AllAt(Input::PointerInWorld())) {
    // Colliders without a dancer are passed over, and Dance itself ignores a dancer that is
    // already playing or finished.
    if (const auto dancer = hit->object().Get<DancerController>()) dancer->Dance();
  }
}

void Minigame16Controller::UpdateCoins() {
  ++coinsCount;
  // The final text is kept up to date as well, so nothing has to be copied when its panel opens.
  for (const Handle<Text>& text : {coinsCountText, coinsCountFinalText}) text->text = std::to_string(coinsCount);
}

REGISTER_COMPONENT(Minigame16Controller);

}  // namespace DanceParty
