#pragma once

#include <string>

#include "tests/playtest/Session.h"

/// Fails for every line of the run that another talks over, unless both are of a chorus, and for every line that
/// the change of scene comes before the end of. Lines are the clips of the language's tables in content/lines.
void ExpectEachLineHeardWhole(const Session& session, const std::string& language);
