#include "tools/record/Audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <numeric>
#include <span>
#include <utility>

namespace record {
namespace {

size_t SamplesIn(double seconds) { return static_cast<size_t>(std::llround(seconds * Audio::kRate)); }

float Amplitude(double decibels) { return static_cast<float>(std::pow(10, decibels / 20)); }

/// The headroom is for the codec, which overshoots a little.
const float kCeiling = Amplitude(-2);

void Scale(std::vector<float>& samples, float gain) {
  for (float& sample : samples) sample *= gain;
}

/// A biquad filter, with a0 = 1.
void Filter(std::vector<double>& signal, std::array<double, 3> b, std::array<double, 2> a) {
  double in1 = 0, in2 = 0, out1 = 0, out2 = 0;
  for (double& value : signal) {
    const double out = b[0] * value + b[1] * in1 + b[2] * in2 - a[0] * out1 - a[1] * out2;
    in2 = std::exchange(in1, value);
    out2 = std::exchange(out1, out);
    value = out;
  }
}

/// The least of the values within reach of each one.
std::vector<float> LeastAround(const std::vector<float>& values, size_t reach) {
  std::vector<float> least(values.size());
  std::deque<size_t> rising;  // the indices that can still be the least, their values rising front to back
  for (size_t i = 0; i < values.size() + reach; ++i) {
    if (i < values.size()) {
      while (!rising.empty() && values[rising.back()] >= values[i]) rising.pop_back();
      rising.push_back(i);
    }
    if (i < reach) continue;
    const size_t centre = i - reach;
    while (rising.front() + reach < centre) rising.pop_front();
    least[centre] = values[rising.front()];
  }
  return least;
}

/// The mean of the values within reach of each one.
std::vector<float> MeanAround(const std::vector<float>& values, size_t reach) {
  std::vector<double> sums(values.size() + 1);
  std::partial_sum(values.begin(), values.end(), sums.begin() + 1);
  std::vector<float> means(values.size());
  for (size_t i = 0; i < values.size(); ++i) {
    const size_t from = i > reach ? i - reach : 0;
    const size_t to = std::min(values.size(), i + reach + 1);
    means[i] = static_cast<float>((sums[to] - sums[from]) / static_cast<double>(to - from));
  }
  return means;
}

/// Turns the sound down wherever it would pass the ceiling. Each sample is given the least gain needed within 20 ms of
/// it, averaged over as long: that is never more than the sample itself needs, and it follows the syllables rather
/// than each wave of the voice, which would distort it.
void Limit(std::vector<float>& samples) {
  const size_t reach = SamplesIn(0.02);
  std::vector<float> needed(samples.size());
  std::ranges::transform(samples, needed.begin(),
                         [](float sample) { return std::min(1.0F, kCeiling / std::max(std::abs(sample), 1e-9F)); });
  const std::vector<float> gains = MeanAround(LeastAround(needed, reach), reach);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] *= gains[i];
}

/// The root mean square over those 50 ms windows that come within 20 dB of the loudest.
double Loudness(std::span<const float> samples) {
  const size_t window = SamplesIn(0.05);
  std::vector<double> powers;
  for (size_t start = 0; start < samples.size(); start += window) {
    const auto part = samples.subspan(start, std::min(window, samples.size() - start));
    powers.push_back(std::inner_product(part.begin(), part.end(), part.begin(), 0.0) / static_cast<double>(window));
  }
  std::erase_if(powers, [gate = std::ranges::max(powers) / 100](double power) { return power < gate; });
  return std::sqrt(std::reduce(powers.begin(), powers.end()) / static_cast<double>(powers.size()));
}

}  // namespace

double Audio::Seconds() const { return static_cast<double>(samples.size()) / kRate; }

float Audio::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

double Audio::Lufs() const {
  // The weighting of ITU-R BS.1770 at 48 kHz: a shelf that lifts the upper frequencies, then a high-pass.
  std::vector<double> weighted(samples.begin(), samples.end());
  Filter(weighted, {1.53512485958697, -2.69169618940638, 1.19839281085285}, {-1.69065929318241, 0.73248077421585});
  Filter(weighted, {1, -2, 1}, {-1.99004745483398, 0.99007225036621});
  // Blocks of 400 ms that overlap by three quarters. The silent ones, and those 10 dB under the mean of the rest, do
  // not count.
  const size_t block = SamplesIn(0.4);
  std::vector<double> powers;
  for (size_t start = 0; start == 0 || start + block <= weighted.size(); start += block / 4) {
    const auto part = std::span(weighted).subspan(start, std::min(block, weighted.size() - start));
    powers.push_back(std::inner_product(part.begin(), part.end(), part.begin(), 0.0) /
                     static_cast<double>(part.size()));
  }
  const auto meanAbove = [&](double least) {
    std::erase_if(powers, [&](double power) { return power <= least; });
    return powers.empty() ? 0 : std::reduce(powers.begin(), powers.end()) / static_cast<double>(powers.size());
  };
  const double audible = meanAbove(std::pow(10, (-70 + 0.691) / 10));
  return -0.691 + 10 * std::log10(meanAbove(audible / 10));
}

void Audio::Add(const Audio& other, double start, double decibels) {
  size_t at = SamplesIn(start);
  samples.resize(std::max(samples.size(), at + other.samples.size()));
  const float gain = Amplitude(decibels);
  for (const float sample : other.samples) samples[at++] += sample * gain;
}

void Audio::Resize(double seconds) { samples.resize(SamplesIn(seconds)); }

void Audio::Trim() {
  const auto sounds = [floor = Peak() * Amplitude(-42)](float sample) { return std::abs(sample) > floor; };
  samples.erase(std::find_if(samples.rbegin(), samples.rend(), sounds).base(), samples.end());
  samples.erase(samples.begin(), std::ranges::find_if(samples, sounds));
}

void Audio::FadeOut(double seconds) {
  const size_t length = std::min(SamplesIn(seconds), samples.size());
  for (size_t i = 0; i < length; ++i) {
    const float left = static_cast<float>(i) / static_cast<float>(length);
    samples[samples.size() - 1 - i] *= left * left;
  }
}

void Audio::Wrap(double seconds) {
  const size_t length = SamplesIn(seconds);
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void Audio::Level(double decibels) {
  const float peak = Peak();
  if (peak == 0) return;
  Scale(samples, std::min(Amplitude(decibels) / static_cast<float>(Loudness(samples)), kCeiling / peak));
}

void Audio::LevelSpeech(double lufs) {
  // Limiting takes a little of the loudness away, and the next round gives it back.
  for (int round = 0; round < 8; ++round) {
    const double loudness = Lufs();
    if (!std::isfinite(loudness) || std::abs(loudness - lufs) < 0.05) return;
    Scale(samples, Amplitude(lufs - loudness));
    Limit(samples);
  }
}

}  // namespace record
