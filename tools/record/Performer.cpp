#include "tools/record/Performer.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "tools/record/Speaker.h"
#include "tools/record/Workbench.h"

namespace record {
namespace {

constexpr double kEffectLevel = -22;
constexpr double kMusicLevel = -31;
/// Low enough for the sharpest knock to reach it, so that all layers of an effect start out equally loud.
constexpr double kLayerLevel = -30;
/// Long enough for a layer cut off at full level to end softly, short enough to keep a knock's own ending.
constexpr double kLastFade = 0.05;

/// Plays a score with the soundfont, leaving tune.mid behind.
Audio PlayScore(const Workbench& bench, const std::string& abc, bool reverb) {
  bench.Write("tune.abc", abc);
  // abc2midi exits with 0 whatever it finds, and a bar of the wrong length is only a warning to it.
  const std::string report = bench.Run({"abc2midi", "tune.abc", "-o", "tune.mid"});
  if (report.find("Error") != std::string::npos || report.find("Warning") != std::string::npos) {
    throw std::runtime_error("abc2midi: " + report);
  }
  bench.Run({"fluidsynth", "-niq", "-g", "0.5", "-r", "48000", "-C0", reverb ? "-R1" : "-R0", "-O", "float", "-o",
             "synth.dynamic-sample-loading=1", "-F", "tune.wav", "/usr/share/sounds/sf2/FluidR3_GM.sf2", "tune.mid"});
  return bench.Load("tune.wav");
}

/// The written length of tune.mid, to the nearest eighth note.
double ScoreSeconds(const Workbench& bench) {
  constexpr double kTicksPerEighth = 240;
  const std::string events = bench.Run({"mftext", "tune.mid"});
  const auto last = [&](const std::string& label) {
    return std::stod(events.substr(events.rfind(label) + label.size()));
  };
  return std::round(last("Time=") / kTicksPerEighth) / 2 * last("quarter-note=") / 1e6;
}

Audio Play(const Layer& layer) {
  const Workbench bench;
  Audio audio;
  if (const auto* speech = std::get_if<Speech>(&layer.source)) {
    audio = Speak(*speech);
  } else if (const auto* notes = std::get_if<Notes>(&layer.source)) {
    const std::string instrument = notes->program ? fmt::format("program {}", *notes->program) : "channel 10";
    // One unit of length is a tenth of a second.
    audio = PlayScore(
        bench, fmt::format("X:1\nM:none\nL:1/16\nQ:1/4=150\nK:C\n%%MIDI {}\n{}\n", instrument, notes->abc), false);
  } else {
    return bench.Load("-n", layer.sox);
  }
  audio.Trim();
  audio.Level(kLayerLevel);
  bench.Save(audio, "layer.wav");
  return bench.Load("layer.wav", layer.sox);
}

Audio Play(const Speech& speech, const Limits& limits) {
  Audio audio = Speak(speech, limits);
  audio.LevelSpeech(kSpeechLoudness);
  return audio;
}

Audio Play(const Effect& effect, const Limits&) {
  Audio mix;
  for (const Layer& layer : effect.layers) {
    Audio audio = Play(layer);
    audio.Level(kLayerLevel);
    for (const double start : layer.starts) mix.Add(audio, start, layer.gain);
  }
  if (effect.loop > 0) {
    mix.Wrap(effect.loop);
  } else {
    mix.FadeOut(kLastFade);
  }
  mix.Level(kEffectLevel + effect.level);
  return mix;
}

Audio Play(const Tune& tune, const Limits&) {
  const Workbench bench;
  Audio audio = PlayScore(bench, tune.abc, true);
  audio.Wrap(ScoreSeconds(bench));
  audio.Level(kMusicLevel);
  return audio;
}

}  // namespace

Audio Perform(const Clip& clip) {
  return std::visit([&](const auto& recipe) { return Play(recipe, clip.limits); }, clip.recipe);
}

}  // namespace record
