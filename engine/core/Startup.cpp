/*
 * Links hooks into a list as their constructors run, then runs those of one moment by name.
 */
#include "engine/core/Startup.h"

#include <algorithm>
#include <vector>

#include "engine/core/Guard.h"

namespace {

// `constinit` sets this before any constructor runs, so hooks may register from any source file in
// any order.
constinit const StartupHook* lastHook = nullptr;

}  // namespace

StartupHook::StartupHook(StartupMoment moment, std::string_view name, void (*function)()) noexcept
    : moment(moment), name(name), function(function), next(lastHook) {
  lastHook = this;
}

void StartupHook::RunAll(StartupMoment moment) {
  std::vector<const StartupHook*> hooks;
  for (const StartupHook* hook = lastHook; hook != nullptr; hook = hook->next) {
    if (hook->moment == moment) hooks.push_back(hook);
  }
  std::ranges::stable_sort(hooks, {}, &StartupHook::name);
  for (const StartupHook* hook : hooks) Guard(hook->function);
}
