#include "tools/record/Audio.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

namespace record {
namespace {

size_t SamplesIn(double seconds) { return static_cast<size_t>(std::llround(seconds * Audio::kRate)); }

float Amplitude(double decibels) { return static_cast<float>(std::pow(10, decibels / 20)); }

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

void Audio::Wrap(double seconds) {
  const size_t length = SamplesIn(seconds);
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void Audio::Level(double decibels) {
  const float peak = Peak();
  if (peak == 0) return;
  // The headroom is for the codec, which overshoots a little.
  const float gain = std::min(Amplitude(decibels) / static_cast<float>(Loudness(samples)), Amplitude(-2) / peak);
  for (float& sample : samples) sample *= gain;
}

}  // namespace record
