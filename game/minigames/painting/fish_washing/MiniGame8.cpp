/*
 * Runs the washing of one dirty texture from the spoken instructions to the change of scene.
 * `OnStart` readies the texture and then the sponge, and the `paintFinished` event leads through
 * `FinishPainting` to the praise and the next scene. `_isPainting` guards both ends, so a repeated
 * start or finish has no effect.
 */
#include "game/minigames/painting/fish_washing/MiniGame8.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "framework/audio/AudioController.h"
#include "game/minigames/TumkasCheers.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

void MiniGame8::Describe(Schema<MiniGame8>& schema) {
  schema.Field("spongeObject", &MiniGame8::spongeObject)
      .Field("tumkaAnimator", &MiniGame8::tumkaAnimator)
      .Field("dirt", &MiniGame8::dirt);
}

Handle<MiniGame8> MiniGame8::Instance() { return World::Find<MiniGame8>(); }

void MiniGame8::OnEnable() { PaitingTexture::paintFinished().Add({this, &MiniGame8::FinishPainting}); }

void MiniGame8::OnDisable() { PaitingTexture::paintFinished().Remove({this, &MiniGame8::FinishPainting}); }

void MiniGame8::OnStart() {
  MyUtilClass::SetSortingLayerToBody(tumkaAnimator, SortingLayer::DownRacon);
  Log::Info("enumerator start");
  RepeatingTalk(Voice("tb-66").Polish("tb-134"));
  dirt->StartTexture();
  Log::Info("Texture started!!!!!");
  StartPainting();
}

void MiniGame8::StartPainting() {
  Log::Info("StartPainting first");
  if (std::exchange(_isPainting, true)) return;
  Log::Info("StartPainting start");
  spongeObject->Activeted();
}

void MiniGame8::FinishPainting() {
  // Cleared before the routine runs, so that a second event cannot praise the player and switch
  // scenes again.
  if (std::exchange(_isPainting, false)) Run(AfterPainting());
}

Routine MiniGame8::AfterPainting() {
  const float seconds = RepeatingTalk(RandomPraiseForTheWin());
  spongeObject->MoveStart();
  // The sponge was sent off while the praise plays; the scene waits for the line's full length.
  co_await Seconds(seconds);
  FinishGame();
}

void MiniGame8::RandSoundPlay() { RepeatingTalk(RandomEncouragement()); }

void MiniGame8::FinishGame() { SwitchTo(Scenes::Scene35F); }

float MiniGame8::RepeatingTalk(const Line& line) {
  // Drops the previous line's "exit", which would otherwise cut this line's animation short.
  CancelCalls();
  AudioController::ReleaseLeaveMusic();
  tumkaAnimator->ResetTrigger("exit");
  tumkaAnimator->SetTrigger("talk");
  line.Play();
  CallAfter(line.Length(), {this, [this] { tumkaAnimator->SetTrigger("exit"); }});
  return line.Length();
}

REGISTER_COMPONENT(MiniGame8);
