/*
 * Turns a click on the object into a shared close event, or into a switch to the first scene while
 * nobody listens.
 */
#include "framework/outreach/rateme/CloseButton.h"

#include "engine/core/Service.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace {

struct Closed : Event<> {};

}  // namespace

REGISTER_COMPONENT(CloseButton);

Event<>& CloseButton::OnClose() { return Service<Closed>(); }

void CloseButton::OnPointerClick(const UiPointer&) {
  if (OnClose().empty()) {
    SceneLoaderBase::SwithToFirstScene();
  } else {
    OnClose().Raise();
  }
}
