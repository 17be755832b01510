/*
 * Holds the switches of the kraken game and runs the speech around it. StartCutscene runs either
 * First, which asks until isFirstTapHeppend is set from outside and then hands over to Cheering,
 * or End, which changes the scene. Other classes reach it through the shared service that OnCreate
 * fills.
 */
#include "game/minigames/action/pumping/Minigame25Controller.h"

#include "engine/core/Service.h"
#include "game/story/steps/Steps.h"

namespace Torvik {
namespace {

constexpr float kAskAgainAfter = 5;
constexpr float kMinCheerGap = 3, kMaxCheerGap = 6;
constexpr float kEndSeconds = 0.5F;

struct Shared {
  Handle<Minigame25Controller> instance;
};

}  // namespace

void Minigame25Controller::Describe(Schema<Minigame25Controller>& schema) {
  using Self = Minigame25Controller;
  schema.Operation("StartCutscene", &Self::StartCutscene).Operation("ChangeTapState", &Self::ChangeTapState);
}

Handle<Minigame25Controller> Minigame25Controller::Instance() { return Service<Shared>().instance; }

void Minigame25Controller::OnCreate() { Service<Shared>().instance = this; }

void Minigame25Controller::OnStart() {
  isTapAllow = true;
  isFirstTapHeppend = false;
  StartCutscene(0);
}

void Minigame25Controller::StartCutscene(int number) {
  if (number == 0) Run(First());
  if (number == 1) Run(End());
}

Routine Minigame25Controller::First() {
  while (!isFirstTapHeppend) {
    const Line ask = Sound("am-137").Polish("am-150");
    // The flag is tested again once the whole wait is over, so with a line of 2 seconds a tap can
    // go unnoticed for up to 7.
    co_await Seconds(static_cast<float>(ask.Play()) + kAskAgainAfter);
  }
  if (!isTapAllow) co_return;  // Won already, in one breath.
  isCutsceneEnd = true;
  Run(Cheering());
}

Routine Minigame25Controller::Cheering() {
  while (true) {
    const float gap = Random::Range(kMinCheerGap, kMaxCheerGap);
    const auto pick = static_cast<std::size_t>(Random::Int(0, 4));
    if (!isCutsceneEnd) co_return;
    const Line cheer = Sound(cheerfulPhraseAll.at(pick)).Polish(cheerfulPhrasePL.at(pick));
    co_await Seconds(gap + static_cast<float>(cheer.Play()));
  }
}

Routine Minigame25Controller::End() {
  // Cheering sees this on its next pass and stops before another line.
  isCutsceneEnd = false;
  co_await Seconds(kEndSeconds);
  SwitchTo(Scenes::Scene104);
}

REGISTER_COMPONENT(Minigame25Controller);

}  // namespace Torvik
