#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/playtest/Options.h"

namespace playtest {

/// Plays the game on the headless platform, as the `playtest` program does with these arguments. Faults and warnings
/// go to `errors`. No other engine may be running.
Outcome Play(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);

}  // namespace playtest
