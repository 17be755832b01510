#include "tools/record/Speaker.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "tools/record/Workbench.h"

namespace record {
namespace {

constexpr double kLeadIn = 0.05;
constexpr double kLeadOut = 0.15;
// How far a line may be bent to fit its limits before it has to be reworded instead.
constexpr double kQuickest = 0.8;
constexpr double kSlowest = 1.15;
constexpr double kLongestPadding = 1.5;

std::vector<std::string> SynthesiserFor(const Speech& speech) {
  const auto festival = [](std::string_view voice) -> std::vector<std::string> {
    return {"text2wave", "-eval", fmt::format("(voice_{})", voice), "line.txt", "-o", "raw.wav"};
  };
  if (speech.language == "Russian") return festival("msu_ru_nsh_clunits");
  if (speech.language == "Polish") return {"espeak-ng", "-v", "pl", "-s", "150", "-f", "line.txt", "-w", "raw.wav"};
  if (speech.voice.source == "slt") return festival("cmu_us_slt_arctic_hts");
  return {"flite", "-voice", speech.voice.source, "-f", "line.txt", "-o", "raw.wav"};
}

/// Lifts raw.wav where the consonants are heard. Slt's smoothed models leave the band from 2 to 4 kHz 11 dB weaker
/// than the Russian and Polish voices do, and the band above it only 4 dB. So a shelf from 1.5 kHz lifts it evenly,
/// half of the lift is taken back above 5 kHz and the rest above 9 kHz, which leaves the hiss of the consonants and the
/// air over the vowels as strong as in the other voices. Lifted in the source, it moves with the formants, so that the
/// lift stays on the same sounds whatever the speaker's head.
void Lift(const Workbench& bench, double decibels) {
  bench.Run(SplitWords(fmt::format(
      "sox -R raw.wav -e floating-point lifted.wav treble {} 1500 0.7s treble {} 5000 0.7s treble {} 9000 0.7s",
      decibels, -decibels / 2, -decibels / 2)));
  std::filesystem::rename(bench / "lifted.wav", bench / "raw.wav");
}

/// Leaves the synthesiser's own reading in raw.wav and returns its length without the silence around it.
double Synthesise(const Workbench& bench, const Speech& speech, const std::string& text) {
  bench.Write("line.txt", PlainPunctuation(text) + "\n");
  bench.Run(SynthesiserFor(speech));
  if (std::filesystem::is_empty(bench / "raw.wav")) throw std::runtime_error("the result is empty");
  if (speech.voice.presence != 0) Lift(bench, speech.voice.presence);
  Audio raw = bench.Load("raw.wav");
  raw.Trim();
  return raw.Seconds();
}

/// Leaves raw.wav in the speaker's voice in voice.wav. Praat keeps the words clear, which a plain pitch shift does not.
void Revoice(const Workbench& bench, const Voice& voice) {
  bench.Write("voice.praat", fmt::format("random_initializeWithSeedUnsafelyButPredictably: 1\n"
                                         "Read from file: \"raw.wav\"\n"
                                         "Change gender: 60, 400, {}, {}, {}, {}\n"
                                         "Scale peak: 0.7\n"
                                         "Save as WAV file: \"voice.wav\"\n",
                                         voice.formant, voice.pitch, voice.range, voice.length));
  bench.Run({"praat_nogui", "--no-pref-files", "--run", bench / "voice.praat"});
}

/// The highest frequency in hertz that a source gives: the Russian one and flite's voices are made at 16 kHz, and awb
/// holds nothing above 5 kHz.
double Top(const Speech& speech) {
  if (speech.language == "Russian") return 8000;
  if (speech.language == "Polish") return 11025;
  if (speech.voice.source == "slt") return 16000;
  return speech.voice.source == "awb" ? 5000 : 8000;
}

/// Gives voice.wav its full band. A source that stops short gets harmonics of its own upper octave above it, which
/// follow its consonants as a natural voice's air does. Below 8 kHz the voice is left as it is: the recogniser hears
/// that band, and an equaliser or an expander there has cost it words every time.
Audio Finish(const Workbench& bench, const Speech& speech) {
  constexpr double kFullBand = 10000;
  constexpr double kAirLevel = -18;
  const double top = Top(speech);
  Audio audio = bench.Load("voice.wav");
  if (top < kFullBand) {
    audio.Add(bench.Load("voice.wav",
                         fmt::format("rate 48000 sinc {}-{} gain -n overdrive 20 60 sinc {}-16000", top / 2, top, top)),
              0, kAirLevel);
  }
  audio.Trim();
  return audio;
}

Audio Say(const Speech& speech, const Limits& limits) {
  const Workbench bench;
  Voice voice = speech.voice;
  const double natural = Synthesise(bench, speech, speech.text) * voice.length;
  // Stretching is not exact, so aim a little short.
  const double silence = kLeadIn + kLeadOut + speech.silenceAfter;
  const double wanted = std::min(std::max(natural, limits.min - silence), (limits.max - silence) * 0.97);
  voice.length *= std::clamp(wanted / natural, kQuickest, kSlowest);
  Revoice(bench, voice);
  return Finish(bench, speech);
}

/// Read as a sentence, "ha ha ha" is no laugh. Each word becomes a short burst instead, lower and softer than the last.
Audio Laugh(const Speech& speech) {
  constexpr double kBurst = 0.17;
  constexpr double kGap = 0.045;
  const Workbench bench;
  const std::vector<std::string> words = SplitWords(speech.text);
  Audio laugh;
  for (size_t i = 0; i < words.size(); ++i) {
    const double progress = static_cast<double>(i) / static_cast<double>(words.size());
    Voice voice = speech.voice;
    voice.pitch *= 1.6 - 0.55 * progress;
    voice.length *= kBurst * (i + 1 == words.size() ? 1.7 : 1) / Synthesise(bench, speech, words[i]);
    Revoice(bench, voice);
    laugh.Add(Finish(bench, speech), laugh.Seconds() + kGap, -5 * progress);
  }
  return laugh;
}

}  // namespace

Audio Speak(const Speech& speech, const Limits& limits) {
  Audio audio;
  audio.Add(speech.laugh ? Laugh(speech) : Say(speech, limits), kLeadIn);
  const double seconds = audio.Seconds() + kLeadOut + speech.silenceAfter;
  audio.Resize(std::clamp(limits.min + 0.01, seconds, seconds + kLongestPadding));
  return audio;
}

std::string PlainPunctuation(std::string text) {
  constexpr std::pair<std::string_view, std::string_view> kPlain[] = {
      {" —", ","}, {" –", ","}, {"—", ", "}, {"–", ", "}, {"…", "."}, {"’", "'"},
      {"«", ""},   {"»", ""},   {"„", ""},   {"“", ""},   {"”", ""}};
  for (const auto& [fancy, plain] : kPlain) {
    for (size_t at = text.find(fancy); at != std::string::npos; at = text.find(fancy, at)) {
      text.replace(at, fancy.size(), plain);
    }
  }
  return text;
}

}  // namespace record
