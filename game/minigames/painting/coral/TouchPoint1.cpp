#include "game/minigames/painting/coral/LineRendererController.h"
#include "game/minigames/painting/shared/DotTouch.h"

/// A dot of the ship's outline.
using TouchPoint1 = DotTouch<LineRendererController>;

REGISTER_COMPONENT(TouchPoint1);
