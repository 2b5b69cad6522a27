#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kivo {

inline constexpr int kSampleRate = 44100;

// Mono sound at kSampleRate, full scale being 1.
using Samples = std::vector<float>;

size_t SampleCount(double seconds);

// The level, in decibels of full scale, of the parts that are not pauses or fading tails.
double Loudness(const Samples& sound);
// Brings the sound to the common loudness plus `gain` decibels, or as near as its peak allows.
void Normalise(Samples& sound, double gain);

// Cuts off the silence at both ends, and eases the cuts so that they do not click.
void Trim(Samples& sound);
// Makes a loop of `length` samples; what rings on past that is heard over the beginning.
void WrapAround(Samples& sound, size_t length);
// Makes a loop of an even sound by fading its end into its beginning.
void CrossFadeEnds(Samples& sound);
// Adds `layer` to `sound`, from sample `start` on.
void Mix(Samples& sound, const Samples& layer, size_t start);

// A 16-bit PCM WAV file.
std::string WavBytes(const Samples& sound);

}  // namespace kivo
