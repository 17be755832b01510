/*
 * Drives the map: a tap on a point selects it and shows its buttons, and a countdown opens the
 * current point's game by itself. The buttons of all points share two handlers, which act on
 * `selected`, so SelectLevel has to come before them. Both ways out go through
 * SwitchUnlessLeaving, so the first one to switch wins.
 */
#include "game/ProjectScripts/Map/Main.h"

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/tween/Motions.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/core/VyxSettings.h"
#include "framework/scenes/SceneLoader.h"
#include "game/toolkit/scenekit/Constants.h"

namespace Map {
namespace {

/// The player may have left another way while a button was punching or the countdown ran out.
void SwitchUnlessLeaving(Scenes target) {
  if (!SceneLoader::IsLoadingLevel()) SceneLoader::SwitchToScene(target);
}

}  // namespace

REGISTER_COMPONENT_AS(Main, "Map.Main");

void Main::Describe(Schema<Main>& schema) {
  schema.Field("TimeLeft", &Main::TimeLeft)
      .Field("Loader", &Main::Loader)
      .Field("Touch", &Main::Touch)
      .Field("mainCamera", &Main::mainCamera)
      .Operation("OpenVideo", &Main::OpenVideo)
      .Operation("OpenMiniGame", &Main::OpenMiniGame)
      .Operation("ResetTimer", &Main::ResetTimer);
}

Handle<Main> Main::Instance() { return World::Find<Main>(); }

std::string Main::Path() { return Device::DataFolder() + Constants::PROPS_PATH; }

bool Main::IsPointerOverUIObject(std::string_view ignoreName) {
  // One hit with another name is enough. WatchTaps passes the tapped point's own name, so that the
  // point does not count as covering itself.
  return std::ranges::any_of(UiEvents::AllAt(Input::PointerPosition()),
                             [&](const Handle<Object>& hit) { return hit->name() != ignoreName; });
}

void Main::OnCreate() {
  // Keeps the configured time, since the countdown uses up `TimeLeft` itself.
  baseTimer = TimeLeft;
  for (const Handle<Object>& entry : Loader->MiniGameButtons) {
    const auto point = entry->Get<MiniGamesCrossOptions>();
    if (!point) continue;
    point->m_VideoButton->clicked.Add({this, &Main::OpenVideo});
    point->m_MiniGameButton->clicked.Add({this, &Main::OpenMiniGame});
  }
}

void Main::OnUpdate() {
  LoadCurrentActiveGame();
  WatchTaps();
}

void Main::LoadCurrentActiveGame() {
  // Dragging the map pauses the countdown without resetting it.
  if (!StartTimer || Touch->MoveMap) return;
  TimeLeft -= Time::Delta();
  if (TimeLeft > 0) return;
  // Cleared first, or every later frame would start the routine again.
  StartTimer = false;
  autoOpen_ = Run(LoadGameEffect());
}

void Main::ResetTimer() {
  PutOffTimer();
  // Only a countdown that had already run out is set going again here; one that was stopped stays
  // stopped.
  if (!autoOpen_.running()) return;
  autoOpen_.Stop();
  StartTimer = true;
}

Routine Main::LoadGameEffect() {
  const auto point = Loader->CurrentPoint();
  if (!point) co_return;
  // The point is chosen before the wait, so a change of the current point meanwhile does not alter
  // what opens.
  co_await Seconds(10);
  SwitchUnlessLeaving(point->m_MiniGameScene);
}

void Main::WatchTaps() {
  const bool pressed = Input::PointerWentDown();
  if (!pressed && !Input::PointerWentUp()) return;
  const auto hit = Physics::At(mainCamera->ScreenToWorld(Input::PointerPosition()));
  if (pressed) {
    if (hit) focus = hit->object().Get<MiniGamesCrossOptions>();
    return;
  }
  // A tap counts only if press and release hit the same object. Taking `focus` out here keeps a
  // press from serving two releases.
  const auto point = std::exchange(focus, {});
  if (!point || !point->m_IsActive || !hit || &hit->object() != &point->object()) return;
  if (!IsPointerOverUIObject(hit->object().name())) SelectLevel(point, false);
}

void Main::SelectLevel(Handle<MiniGamesCrossOptions> select, bool onlyLocation) {
  selected = select;
  selected->Show(onlyLocation);
}

void Main::OpenVideo() { Leave(selected->m_VideoButton->object().child(0), &MiniGamesCrossOptions::m_CatScene); }

void Main::OpenMiniGame() {
  selected->CalmButtons();
  Leave(selected->m_MiniGameButton->object().child(1), &MiniGamesCrossOptions::m_MiniGameScene);
}

// `target` says which of the point's scenes to open. It is read only when the punch ends, from the
// point selected by then.
void Main::Leave(Handle<Object> buttonFace, Scenes MiniGamesCrossOptions::*target) {
  // Stops the countdown but not an automatic opening that is already waiting.
  StartTimer = false;
  AudioControllerBase::Play(VyxSettings::settings().click_btn_sound).IgnorePause(true).Start();
  const auto go = [this, target] { SwitchUnlessLeaving((*selected).*target); };
  PunchScale(buttonFace, {0.2F, 0.2F, 0}, 1, {.vibrato = 3}).OnComplete({this, go});
}

}  // namespace Map
