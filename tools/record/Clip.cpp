/*
 * Reduces a clip's recipe to text and hashes it, so that a changed fingerprint means the sound has
 * to be made anew. Each kind of recipe has its own Describe, and effects call those of their
 * layers. Whatever shapes the sound must appear in that text, or a change to it would go
 * unnoticed.
 */
#include "tools/record/Clip.h"

#include <array>

#include <fmt/format.h>
#include <openssl/sha.h>

namespace record {
namespace {

// Raise one of these when a change to the tool makes the same recipe sound different.
constexpr int kSpeechEdition = 5;
// Counts just for voices with a presence, so raising it leaves the fingerprints of the others
// alone.
constexpr int kLiftEdition = 2;
constexpr int kEffectEdition = 2;
constexpr int kTuneEdition = 1;

std::string Describe(std::monostate) { return ""; }

std::string Describe(const Speech& speech) {
  const Voice& voice = speech.voice;
  // Named only where it is given, so that the voices without it keep the recordings that they have.
  const std::string presence = voice.presence == 0 ? "" : fmt::format(" presence {} {}", kLiftEdition, voice.presence);
  // The speaker's name is left out, so renaming a speaker changes no fingerprint.
  return fmt::format("speech {} {} {}{} {} {} {} {} {} {} {}", kSpeechEdition, speech.language, voice.source, presence,
                     voice.formant, voice.pitch, voice.range, voice.length, speech.laugh, speech.silenceAfter,
                     speech.text);
}

std::string Describe(const Notes& notes) { return fmt::format("notes {} {}", notes.program.value_or(-1), notes.abc); }

std::string Describe(const Effect& effect) {
  std::string text = fmt::format("effect {} {} {}", kEffectEdition, effect.loop, effect.level);
  for (const Layer& layer : effect.layers) {
    // A layer's speech brings its own edition along, so raising kSpeechEdition also renews the
    // effects that contain speech.
    const std::string source = std::visit([](const auto& each) { return Describe(each); }, layer.source);
    text += fmt::format("\n{}\n{}\n{} {}", source, layer.sox, layer.gain, fmt::join(layer.starts, " "));
  }
  return text;
}

std::string Describe(const Tune& tune) { return fmt::format("tune {} {}", kTuneEdition, tune.abc); }

}  // namespace

std::optional<std::string> Limits::Complaint(double seconds) const {
  // Both bounds are themselves allowed: with a minimum of 30, exactly 30 s passes.
  if (seconds < min) return fmt::format("lasts {:.2f} s, but must last at least {} s", seconds, min);
  if (seconds > max) return fmt::format("lasts {:.2f} s, but may last at most {} s", seconds, max);
  return std::nullopt;
}

std::string Clip::Fingerprint() const {
  // The limits are hashed too, so changing them alone also changes the fingerprint.
  const std::string text = fmt::format("{} {} {}", limits.min, limits.max,
                                       std::visit([](const auto& each) { return Describe(each); }, recipe));
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
  // The first 16 bytes of the digest are kept, giving 32 hexadecimal digits.
  return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + 16, ""));
}

}  // namespace record
