#include "engine/graphics/Screen.h"
#include "engine/ui/UiCanvas.h"

/// Scales its canvas by the width on a screen narrower than 16:9, and by the height on any other.
class AspectHelper : public Component {
  void OnCreate() override { object().Get<UiCanvas>()->match = Screen::Aspect() < 16.F / 9 ? 0 : 1; }
};

REGISTER_COMPONENT(AspectHelper);
