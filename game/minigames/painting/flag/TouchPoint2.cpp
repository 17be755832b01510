#include "game/minigames/painting/flag/ConnectionPoints.h"
#include "game/minigames/painting/shared/DotTouch.h"

namespace Nardo {

/// A dot of a figure on the flag.
using TouchPoint2 = DotTouch<ConnectionPoints>;

REGISTER_COMPONENT(TouchPoint2);

}  // namespace Nardo
