/*
 * Builds a WAV file in memory: a fixed header, then the raw samples.
 */
#include "support/wav_bytes.h"

namespace kivo {

std::string WavBytes(int sampleRate, std::span<const int16_t> samples) {
  std::string bytes;
  const auto put = [&](auto... values) {
    (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  };
  const auto dataBytes = static_cast<int32_t>(samples.size_bytes());
  // 36 counts "WAVE" (4), the format chunk (8 + 16) and the data chunk's header (8).
  bytes += "RIFF", put(36 + dataBytes), bytes += "WAVEfmt ";
  put(16, int16_t{1}, int16_t{1}, sampleRate, 2 * sampleRate, int16_t{2}, int16_t{16});
  bytes += "data", put(dataBytes);
  bytes.append(reinterpret_cast<const char*>(samples.data()), samples.size_bytes());
  return bytes;
}

}  // namespace kivo
