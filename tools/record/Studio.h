#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/record/Audio.h"
#include "tools/record/Clip.h"

namespace record {

/// Does the work for every clip on several threads. One clip's failure does not stop the others: each is returned as
/// a message that names the clip.
std::vector<std::string> ForEachClip(const std::vector<Clip>& clips, int jobs,
                                     const std::function<void(const Clip&)>& work);

/// Records the clip unless its file is up to date, and says whether it did. When the performance is empty or outside
/// the limits it throws and keeps the old file.
bool Refresh(const Clip& clip, const std::function<Audio(const Clip&)>& perform);

}  // namespace record
