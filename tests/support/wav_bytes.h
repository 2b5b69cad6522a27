#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace kivo {

// A mono 16-bit PCM WAV file of these samples, as the packer writes sounds.
std::string WavBytes(int sampleRate, std::span<const int16_t> samples);

}  // namespace kivo
