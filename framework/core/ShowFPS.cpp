#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

/// Writes the frame rate into the text on its object, once a second of game time.
class ShowFPS : public Component {
  void OnUpdate() override {
    if (oneSecond_ > 0.99F) {
      object().Get<Text>()->text = fmt::format("{:.0f}fps", Time::Scale() / deltaTime_);
      oneSecond_ = 0;
    }
    oneSecond_ += Time::Delta();
    deltaTime_ += (Time::Delta() - deltaTime_) * 0.1F;
  }

  float deltaTime_ = 0;  ///< Smoothed.
  float oneSecond_ = 0;
};

REGISTER_COMPONENT(ShowFPS);
