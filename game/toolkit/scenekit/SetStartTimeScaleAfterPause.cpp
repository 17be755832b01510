#include "engine/core/Time.h"
#include "engine/scene/Object.h"

/// When it is disabled, brings back the time scale that held when it was enabled.
class SetStartTimeScaleAfterPause : public Component {
  void OnEnable() override { timeScale = Time::Scale(); }
  void OnDisable() override { Time::SetScale(timeScale); }

  float timeScale = 1;
};

REGISTER_COMPONENT(SetStartTimeScaleAfterPause);
