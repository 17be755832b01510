#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tools/record/Audio.h"
#include "tools/record/Clip.h"

namespace record {

/// Encodes the clip's Opus file, which is replaced only once the new one is whole.
void WriteRecording(const Clip& clip, const Audio& audio);

Audio ReadRecording(const std::filesystem::path& file);

/// Why the clip's file will not do, if it will not. This needs none of the speech tools.
std::optional<std::string> RecordingFault(const Clip& clip);

}  // namespace record
