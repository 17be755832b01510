#pragma once

#include <fstream>
#include <string>

#include "platform/common/AlSound.h"

namespace playtest {

/// A sound device whose loudspeaker is a WAV file.
class WavRecorder {
 public:
  explicit WavRecorder(const std::string& path);

  SoundDevice& device() { return sound_; }
  /// Adds what is heard during one step.
  void RecordStep();
  void Finish();

 private:
  void WriteHeader();

  std::ofstream file_;
  AlSound sound_{AlSound::Output::Memory};
  std::uint32_t bytes_ = 0;
};

}  // namespace playtest
