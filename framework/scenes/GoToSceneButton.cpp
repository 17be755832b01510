#include "framework/core/PointerClickBase.h"
#include "framework/outreach/AnalyticsManager.h"
#include "framework/scenes/SceneLoader.h"

/// Switches to a scene when its object is clicked. A button in the world, with a `Clickable`, binds `SwitchToTarget`.
class GoToSceneButton : public PointerClickBase {
 public:
  static void Describe(Schema<GoToSceneButton>& schema) {
    schema.Field("target", &GoToSceneButton::target)
        .Field("safeTarget", &GoToSceneButton::safeTarget)
        .Field("resetGameMode", &GoToSceneButton::resetGameMode)
        .Operation("SwitchToTarget", &GoToSceneButton::SwitchToTarget);
  }

 private:
  void Click(const UiPointer& /*eventData*/) override { SwitchToTarget(); }

  void SwitchToTarget() {
    if (SceneLoaderBase::IsLoadingLevel()) return;  // A second tap while the first is on its way.
    if (resetGameMode) AnalyticsManager::SetGameMode(0);
    SceneLoader::SwitchToScene(safeTarget.empty() ? EnumName(target) : safeTarget);
  }

  Scenes target = Scenes::None;
  std::string safeTarget;  ///< Any scene's name; it wins over `target`.
  bool resetGameMode = false;
};

REGISTER_COMPONENT(GoToSceneButton);
