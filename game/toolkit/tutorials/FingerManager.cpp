/*
 * Hands out hint fingers from one shared pool: a free one if there is any, otherwise a new copy of
 * the template, which is loaded on first need. A finger is marked as occupied before it is handed
 * out, and its `Release` makes it free again.
 */
#include "game/toolkit/tutorials/FingerManager.h"

#include "engine/core/Service.h"
#include "engine/resources/Resources.h"
#include "game/toolkit/tutorials/FingerUtils.h"

namespace {

constexpr const char* kFingerPath = "FingerTutorial/Prefabs/FingerPrefab";

struct Pool {
  Template fingerPrefab;
  std::vector<Handle<Finger>> fingerList;
};

}  // namespace

void FingerManager::Init() {
  const Template prefab = Resources::FindTemplate(kFingerPath);
  if (!prefab) throw std::runtime_error(std::string("there is no template ") + kFingerPath);
  prefab.Inspect([](Object& finger) { FingerUtils::Init(finger.Get<Animator>()); });
  Service<Pool>().fingerPrefab = prefab;
}

Handle<Finger> FingerManager::GetAvaliableFinger() {
  std::vector<Handle<Finger>>& fingers = Service<Pool>().fingerList;
  // Fingers that ended with their scene leave null handles, which must go before the search calls
  // through them.
  std::erase(fingers, nullptr);
  const auto free = std::ranges::find_if(fingers, [](const Handle<Finger>& finger) { return finger->isAvaliable(); });
  const Handle<Finger> finger = free != fingers.end() ? *free : CreateNewFinger();
  finger->Ocupy();
  return finger;
}

void FingerManager::KillAll() {
  for (const Handle<Finger>& finger : Service<Pool>().fingerList) {
    if (finger) finger->stopUser();
  }
}

Handle<Finger> FingerManager::CreateNewFinger() {
  Pool& pool = Service<Pool>();
  if (!pool.fingerPrefab) Init();
  const Handle<Finger> finger = pool.fingerPrefab.Instantiate()->Get<Finger>();
  // Puts a new finger in the state of a returned one: free, hidden and without a parent.
  finger->Release();
  return pool.fingerList.emplace_back(finger);
}
