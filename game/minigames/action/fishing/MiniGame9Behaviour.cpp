#include "engine/scene/Schema.h"

// These only mark a scene as a fishing game.
class MiniGame9Behaviour : public Component {};
class ButtonControllMG9 : public Component {};

REGISTER_COMPONENT(MiniGame9Behaviour);
REGISTER_COMPONENT(ButtonControllMG9);
