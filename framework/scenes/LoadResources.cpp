/*
 * Drives the pending loadables to their end, one at a time. All picks the first that is not done,
 * HandleLoadable steps its routine, and between steps the progress and the download message are
 * updated. One LoadResources object serves the whole run, so the percentage and the message carry
 * over from one loadable to the next.
 */
#include "framework/scenes/LoadResources.h"

#include "engine/core/Time.h"
#include "framework/core/ServiceMessage.h"
#include "framework/core/ServiceTexts.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace {

/// False once it has ended or failed.
bool Step(Routine& routine) {
  // Stays false if the step throws, so a failure stops the stepping just as a normal end does.
  bool goesOn = false;
  Utils::Try(std::string(SceneLoaderBase::logTag) + "Loadable", [&] { goesOn = routine.Step(); });
  return goesOn;
}

}  // namespace

Routine LoadResources::All() {
  auto& pending = SceneLoaderBase::loadables();
  SceneLoaderBase::LogMessage(fmt::format("Load resources for scene count: {}", pending.size()));
  LoadResources loader;
  while (SceneLoaderBase::IsResourcesAreWaiting()) {
    co_await loader.HandleLoadable(*std::ranges::find_if_not(pending, &ILoadable::isDone));
  }
  SceneLoaderBase::LogMessage("Load resources for scene done!");
}

// Hides the message also when the routine is destroyed before its end.
LoadResources::~LoadResources() { HandleMessage(""); }

Routine LoadResources::HandleLoadable(std::shared_ptr<ILoadable> loadable) {
  SceneLoaderBase::LogMessage("Load resources for scene: " + loadable->identifier());
  Routine loading = loadable->Load();
  while (Step(loading)) {
    UpdateLoadPercent(*loadable);
    co_await loading.wait();
    HandleMessage(loadable->GetProgressBytesString());
  }
  if (!loadable->isDone()) {
    SceneLoaderBase::LogMessage("Loadable " + loadable->identifier() + " ended without being done and is dropped.",
                                true);
    // Left in the list, it could be picked by All again and again.
    std::erase(SceneLoaderBase::loadables(), loadable);
  }
  co_await EndOfFrame();
}

void LoadResources::UpdateLoadPercent(const ILoadable& loadable) {
  const auto& all = SceneLoaderBase::loadables();
  if (all.empty()) return;
  const auto passed = static_cast<float>(std::ranges::count_if(all, &ILoadable::isDone));
  // With 4 loadables, 1 done and this one half loaded, the goal is 1.5 / 4 = 0.375, approached by
  // at most 1 a second.
  load_percent =
      MoveTowards(load_percent, (passed + loadable.progress()) / static_cast<float>(all.size()), Time::Delta());
  SceneLoaderBase::OnLoadProgressChange().Invoke(load_percent);
}

void LoadResources::HandleMessage(const std::string& progressBytes) {
  if (progressBytes.empty()) {
    if (std::exchange(service_mes, nullptr)) ServiceMessage::Hide();
    return;
  }
  if (!service_mes) {
    service_mes = ServiceMessage::Show(ServiceTexts::Downloading());
    service_mes->SetPosition(Anchor::At({0.5F, 0})).SetAlligment(Anchor::At({1, 1}));
  }
  service_mes->SetMessage(progressBytes + ServiceTexts::Downloading());
}
