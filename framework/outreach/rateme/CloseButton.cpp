#include "framework/outreach/rateme/CloseButton.h"

#include "engine/core/Service.h"
#include "framework/core/VyxSettings.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace {

struct Closed : Event<> {};

}  // namespace

REGISTER_COMPONENT(CloseButton);

Event<>& CloseButton::OnClose() { return Service<Closed>(); }

void CloseButton::SwitchToFirstScene() { SceneLoaderBase::SwitchToScene(VyxSettings::settings().first_scene_name); }

void CloseButton::OnPointerClick(const UiPointer&) {
  if (OnClose().empty()) return SwitchToFirstScene();
  OnClose().Raise();
}
