/*
 * Picks the component that a routine runs on: the agent shared by the whole run, or a host object
 * that the first scene-bound routine creates.
 */
#include "framework/core/CoroutineHandler.h"

#include "engine/scene/World.h"

REGISTER_COMPONENT(CoroutineHandler);

namespace {

class ForThisScene : public Component {};

struct SceneHost {
  Handle<ForThisScene> coroutinesOnScene;
};

}  // namespace

RoutineHandle CoroutineHandler::Start(Routine routine, bool bindOnScene) {
  if (!bindOnScene) return CheckAgent().Run(std::move(routine));
  Handle<ForThisScene>& host = Service<SceneHost>().coroutinesOnScene;
  // The host is created again when the handle no longer leads to one, as after its scene has
  // ended.
  if (!host) host = World::Create("CoroutineOnScene")->Add<ForThisScene>();
  return host->Run(std::move(routine));
}

void CoroutineHandler::StopAllOnScene() {
  if (const Handle<ForThisScene> host = Service<SceneHost>().coroutinesOnScene) host->StopRoutines();
}
