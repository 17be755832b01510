#pragma once

#include "engine/Engine.h"

/// Plays the game in a window until it is closed or quit. Gives the program's exit status; what went wrong has then
/// been printed.
int PlayOnDesktop(EngineOptions options, bool fullscreen);
