#include "engine/core/Startup.h"
#include "framework/core/AwakeStatic.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationResources.h"

namespace {

/// Chooses the language at start-up and loads it.
struct InitLocalization {
  static void Init() {
    AwakeStatic::Done();
    LocalizationManager::Initialize(std::make_unique<LocalizationResources>());
  }
};

}  // namespace

ON_STARTUP(AfterFirstScene, InitLocalization::Init);
