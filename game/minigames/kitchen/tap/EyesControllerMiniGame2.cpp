#include "engine/scene/Object.h"

/// Marks the eyes that the soup game steers; their `EyesAdjuster` does all the work.
class EyesControllerMiniGame2 : public Component {};

REGISTER_COMPONENT(EyesControllerMiniGame2);
