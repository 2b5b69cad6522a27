#include "pack/sound/midi_length.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace kivo {
namespace {

constexpr uint32_t kMetaEvent = 0xff;
constexpr uint32_t kSetTempo = 0x51;
constexpr uint32_t kSystemEvents = 0xf0;

class MidiBytes {
 public:
  explicit MidiBytes(std::string_view bytes) : rest_(bytes) {}

  bool AtEnd() const { return rest_.empty(); }

  std::string_view Take(size_t count) {
    if (count > rest_.size()) throw std::runtime_error("the MIDI file ends early");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  uint32_t Number(size_t size) {
    uint32_t value = 0;
    for (const unsigned char byte : Take(size)) value = value << 8 | byte;
    return value;
  }

  uint32_t VariableNumber() {
    for (uint32_t value = 0;;) {
      const uint32_t byte = Number(1);
      value = value << 7 | (byte & 0x7f);
      if (byte < 0x80) return value;
    }
  }

  MidiBytes Chunk() {
    Take(4);
    return MidiBytes(Take(Number(4)));
  }

 private:
  std::string_view rest_;
};

// Notes the track's tempo changes, in microseconds a quarter by tick, and answers its last tick.
double ReadTrack(MidiBytes track, std::map<double, double>& tempos) {
  double tick = 0;
  for (uint32_t status = 0; !track.AtEnd();) {
    tick += track.VariableNumber();
    const uint32_t lead = track.Number(1);
    if (lead >= kSystemEvents) {
      const bool isTempo = lead == kMetaEvent && track.Number(1) == kSetTempo;
      MidiBytes data(track.Take(track.VariableNumber()));
      if (isTempo) tempos[tick] = data.Number(3);
      continue;
    }
    // Without a status byte of its own, the event repeats the last status and `lead` is data.
    const bool hasStatus = lead >= 0x80;
    if (hasStatus) status = lead;
    const bool hasOneDataByte = (status & 0xe0) == 0xc0;
    track.Take(hasStatus + !hasOneDataByte);
  }
  return tick;
}

}  // namespace

double MidiSeconds(std::string_view bytes) {
  MidiBytes file(bytes);
  MidiBytes header = file.Chunk();
  header.Take(4);  // the format and the number of tracks
  const double ticksPerQuarter = header.Number(2);

  std::map<double, double> tempos = {{0, 500'000}};
  double end = 0;
  while (!file.AtEnd()) end = std::max(end, ReadTrack(file.Chunk(), tempos));
  // Tracks are closed a few ticks late; the music ends on a sixteenth.
  end = std::round(end / (ticksPerQuarter / 4)) * (ticksPerQuarter / 4);

  double seconds = 0;
  for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
    if (tempo->first >= end) continue;
    seconds += (end - tempo->first) / ticksPerQuarter * tempo->second / 1e6;
    end = tempo->first;
  }
  return seconds;
}

}  // namespace kivo
