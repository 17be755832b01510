#include "engine/scene/Schema.h"

/// Marks the main menu. Its buttons need no script, and its tune is played by the component `BackMusic`.
class MainMenuController : public Component {};

REGISTER_COMPONENT(MainMenuController);
