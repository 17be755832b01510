/*
 * Opens the rubbing two seconds after the start and hands over to `MiniGame11` when the painting
 * is finished. The ready event lives in a service, so listeners can subscribe without an instance
 * of this class.
 */
#include "game/minigames/painting/coral/EraserMiniGame11.h"

#include "engine/core/Service.h"
#include "engine/scene/World.h"
#include "game/minigames/painting/coral/MiniGame11.h"

namespace {

constexpr float kPreparationSeconds = 2;

struct CoralEvents {
  Event<> ready;
};

}  // namespace

Handle<EraserMiniGame11> EraserMiniGame11::Instance() { return World::Find<EraserMiniGame11>(); }

Event<>& EraserMiniGame11::canCleaningTexture() { return Service<CoralEvents>().ready; }

void EraserMiniGame11::OnEnable() { PaitingTexture::paintFinished().Add({this, &EraserMiniGame11::FinishPainting}); }

void EraserMiniGame11::OnDisable() {
  PaitingTexture::paintFinished().Remove({this, &EraserMiniGame11::FinishPainting});
}

void EraserMiniGame11::gameStart() { CallAfter(kPreparationSeconds, {this, &EraserMiniGame11::StartPainting}); }

void EraserMiniGame11::StartPainting() {
  _isPainting = true;
  // The texture is started before the event is raised, because listeners may begin to rub as soon
  // as they hear it.
  coral->StartTexture();
  canCleaningTexture().Raise();
}

void EraserMiniGame11::FinishPainting() {
  // Ignores the event unless painting is under way, and the exchange keeps a repeated one from
  // closing the game twice.
  if (std::exchange(_isPainting, false)) AfterPainting();
}

void EraserMiniGame11::AfterPainting() { MiniGame11::Instance()->SetCameraToWorkStation2(); }

float EraserMiniGame11::RepeatingTalk(const std::string& sound) { return MiniGame11::Instance()->RepeatingTalk(sound); }

void EraserMiniGame11::RandFinishSoundPlay() { MiniGame11::Instance()->RandFinishSound(); }

void EraserMiniGame11::OnEndAnimation() { MiniGame11::Instance()->StopTalk(); }

REGISTER_COMPONENT(EraserMiniGame11);
