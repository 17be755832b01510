#include <fmt/core.h>

#include "engine/ui/Text.h"
#include "framework/core/FrameRateMeter.h"

/// Writes the frame rate into the text on its object, once a second of game time.
class ShowFPS : public Component {
  void OnUpdate() override {
    if (oneSecond_ > 0.99F) {
      object().Get<Text>()->text = fmt::format("{}fps", meter_.Read());
      oneSecond_ = 0;
    }
    oneSecond_ += Time::Delta();
  }

  FrameRateMeter meter_;
  float oneSecond_ = 0;
};

REGISTER_COMPONENT(ShowFPS);
