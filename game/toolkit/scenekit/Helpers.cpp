/*
 * Collects, scene by scene, the objects whose name contains a text, case included; the scene roots
 * themselves are passed over.
 */
#include "game/toolkit/scenekit/Helpers.h"

std::vector<Handle<Object>> Helpers::FindAll(std::string_view name) {
  std::vector<Handle<Object>> found;
  for (const auto& scene : World::Scenes()) {
    scene->root().Visit(Inactive::Include, [&](Object& object) {
      if (&object != &scene->root() && object.name().find(name) != std::string::npos) found.emplace_back(object);
    });
  }
  return found;
}
