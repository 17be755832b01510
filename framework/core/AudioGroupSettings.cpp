/*
 * Lists the settings of a sound group for the schema and gives each group index a name to display.
 */
#include "framework/core/AudioGroupSettings.h"

#include "engine/scene/Schema.h"

void AudioGroupSettings::Describe(Schema<AudioGroupSettings>& schema) {
  schema.Field("isMusicLike", &AudioGroupSettings::isMusicLike)
      .Field("isSoloGroup", &AudioGroupSettings::isSoloGroup)
      .Field("volume_multiplier", &AudioGroupSettings::volume_multiplier);
}

std::string AudioGroupSettings::GetDefaultNameGroup(int index) {
  constexpr std::array kNames{"FX", "VOICE", "MUSIC"};
  // The range is checked before the array is read: 1 gives "VOICE", while 7 or -1 gives "Id 7" or
  // "Id -1".
  return index >= FX && index <= MUSIC ? kNames[index] : "Id " + std::to_string(index);
}
