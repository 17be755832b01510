/*
 * Keeps the engine's main camera if it is tagged, and otherwise prefers an enabled camera with the
 * expected name.
 */
#include "framework/core/GetScreen.h"

#include "engine/scene/World.h"

Handle<Camera> GetScreen::FindCamera() {
  const Handle<Camera> main = Camera::Main();
  if (!main || main->object().tag() == "MainCamera") return main;
  for (const Handle<Camera>& camera : World::FindAll<Camera>()) {
    if (camera->enabled() && camera->object().name() == "Main Camera") return camera;
  }
  return main;
}
