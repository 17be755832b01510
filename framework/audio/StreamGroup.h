#pragma once

/// The groups of sounds, in the order of the project setting `audio_groups`.
enum class StreamGroup { FX, VOICE, MUSIC };
