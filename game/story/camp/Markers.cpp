#include "engine/scene/Object.h"

// These only label objects of Scene19F; they do nothing.

class Scene19Behaviour : public Component {};
class PiratesJumpTrigger : public Component {};

REGISTER_COMPONENT(Scene19Behaviour);
REGISTER_COMPONENT(PiratesJumpTrigger);
