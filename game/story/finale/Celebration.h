#pragma once

#include <vector>

#include "game/toolkit/Karvel/PlayerController.h"

/// Everyone's party: both scenes start the celebration song afresh, with nothing else sounding.
namespace Celebration {

using Dancers = std::vector<Handle<PlayerController>>;

void StartTheSong();
/// The talker's line in the language of the moment; resumes on the first frame on which the talker is quiet.
Routine Tell(const std::string& key, const std::string& polishKey);

}  // namespace Celebration
