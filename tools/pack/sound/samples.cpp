/*
 * Measures, levels, trims, loops and mixes one-channel samples in place, and encodes them as
 * 16-bit WAV. Normalise builds on Loudness and Peak, and both ways of making a loop finish with
 * StartAtZeroCrossing. Levels are in decibels, with 0 for an amplitude of 1.
 */
#include "pack/sound/samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace kivo {
namespace {

constexpr double kCommonLoudness = -21;
constexpr double kPeakCeiling = -1.5;
constexpr double kBlockSeconds = 0.05;
constexpr double kPauseBelowLoudest = -10;
constexpr double kSilenceBelowPeak = -46;

// For example, -20 gives a factor of 0.1 and 0 gives 1.
double Amplitude(double decibels) { return std::pow(10, decibels / 20); }

float Peak(const Samples& sound) {
  float peak = 0;
  for (const float sample : sound) peak = std::max(peak, std::abs(sample));
  return peak;
}

// A loop may start anywhere; starting where it crosses zero spares the first play a click.
void StartAtZeroCrossing(Samples& loop) {
  // The search runs backwards, and the sample after the last crossing becomes the first: 1, 2, -3,
  // -4 turns into -3, -4, 1, 2.
  const auto crossing =
      std::adjacent_find(loop.rbegin(), loop.rend(), [](float a, float b) { return a * b <= 0; });
  if (crossing != loop.rend()) std::rotate(loop.rbegin(), crossing + 1, loop.rend());
}

// Given a reverse iterator, this fades out the end instead.
void FadeIn(auto first, size_t count) {
  for (size_t i = 0; i < count; ++i) first[i] *= static_cast<float>(i) / count;
}

}  // namespace

size_t SampleCount(double seconds) { return std::lround(seconds * kSampleRate); }

double Loudness(const Samples& sound) {
  const size_t block = SampleCount(kBlockSeconds);
  // The extra block takes the remainder that does not fill a whole one.
  std::vector<double> powers(sound.size() / block + 1);
  for (size_t i = 0; i < sound.size(); ++i) powers[i / block] += sound[i] * sound[i] / block;

  // Pauses should not lower the result. Block powers of 1, 0.5 and 0.05 give a gate of 0.1, so the
  // mean is taken over the first two.
  const double gate = std::ranges::max(powers) * std::pow(Amplitude(kPauseBelowLoudest), 2);
  std::erase_if(powers, [&](double power) { return power < gate; });
  double sum = 0;
  for (const double power : powers) sum += power;
  return 10 * std::log10(sum / powers.size());
}

void Normalise(Samples& sound, double gain) {
  const float peak = Peak(sound);
  if (peak == 0) return;
  // The smaller factor wins, so a sound with sharp peaks may stay below the common loudness.
  const double factor =
      std::min(Amplitude(kCommonLoudness + gain - Loudness(sound)), Amplitude(kPeakCeiling) / peak);
  for (float& sample : sound) sample *= factor;
}

void Trim(Samples& sound) {
  const float floor = Peak(sound) * Amplitude(kSilenceBelowPeak);
  const auto isAudible = [&](float sample) { return std::abs(sample) > floor; };
  // base() points just past the last audible sample. In pure silence nothing is audible and the
  // sound ends up empty.
  sound.erase(std::find_if(sound.rbegin(), sound.rend(), isAudible).base(), sound.end());
  sound.erase(sound.begin(), std::ranges::find_if(sound, isAudible));
  FadeIn(sound.begin(), std::min(SampleCount(0.001), sound.size()));
  FadeIn(sound.rbegin(), std::min(SampleCount(0.01), sound.size()));
}

void WrapAround(Samples& sound, size_t length) {
  // `length` must not be 0. With a length of 4, samples 4 and 8 are both added to sample 0.
  for (size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
  sound.resize(length);
  StartAtZeroCrossing(sound);
}

void CrossFadeEnds(Samples& sound) {
  const size_t overlap = std::min(SampleCount(0.1), sound.size() / 4);
  const size_t length = sound.size() - overlap;
  for (size_t i = 0; i < overlap; ++i) {
    const double angle = std::numbers::pi / 2 * i / overlap;  // keeps the power even
    // Sample 0 becomes the old sample at `length`, so the jump from the new end back to the start
    // is continuous.
    sound[i] = sound[i] * std::sin(angle) + sound[length + i] * std::cos(angle);
  }
  sound.resize(length);
  StartAtZeroCrossing(sound);
}

void Mix(Samples& sound, const Samples& layer, size_t start) {
  // This only ever grows the sound, and a gap before the layer is filled with zeros.
  sound.resize(std::max(sound.size(), start + layer.size()));
  for (size_t i = 0; i < layer.size(); ++i) sound[start + i] += layer[i];
}

std::string WavBytes(const Samples& sound) {
  constexpr int kBytesPerSample = 2;
  std::string bytes;
  const auto put = [&](uint32_t value, int size) {
    // Lowest byte first, as WAV needs; for a negative sample the low two bytes are its 16-bit
    // form.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
  };
  const uint32_t dataSize = sound.size() * kBytesPerSample;
  bytes += "RIFF";
  // 36 is the rest of the header after this field: 4 + 8 + 16 + 8 bytes.
  put(36 + dataSize, 4);
  bytes += "WAVEfmt ";
  put(16, 4);  // the size of this chunk
  put(1, 2);   // PCM
  put(1, 2);   // one channel
  put(kSampleRate, 4);
  put(kSampleRate * kBytesPerSample, 4);
  put(kBytesPerSample, 2);
  put(8 * kBytesPerSample, 2);
  bytes += "data";
  put(dataSize, 4);
  // Samples must lie within -1 and 1, or they wrap around; Normalise keeps peaks below that.
  for (const float sample : sound) put(std::lround(sample * INT16_MAX), kBytesPerSample);
  return bytes;
}

}  // namespace kivo
