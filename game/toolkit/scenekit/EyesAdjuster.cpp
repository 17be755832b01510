/*
 * Only registers the component; its few overrides stand in the header.
 */
#include "game/toolkit/scenekit/EyesAdjuster.h"

REGISTER_COMPONENT(EyesAdjuster);
