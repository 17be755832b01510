#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

/// Tells when something drawn on or beneath its object comes into a camera's view, and when the last of it leaves. It
/// goes by the logic's frames, so it works the same whether or not anything is drawn.
class VisibilitySensor : public Component {
 public:
  bool visible() const { return visible_; }

  Event<> becameVisible, becameInvisible;

 private:
  void OnLateUpdate() override;
  void OnDisable() override { visible_ = false; }

  bool visible_ = false;
};
