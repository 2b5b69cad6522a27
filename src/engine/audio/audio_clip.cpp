/*
 * Walks the chunks of a WAV file to learn its format and where its samples lie, then reads them
 * piece by piece. Load hands out a clip only when ReadHeader accepts the file. Each SampleReader
 * has its own copy of the clip, its own stream and its own position, so several can read one file
 * at once.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <bit>
#include <fstream>

#include "engine/resources/resources.h"

namespace kivo {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV data is read as it is stored");

struct ChunkHeader {
  char id[4] = {};
  uint32_t size = 0;

  bool Is(std::string_view name) const { return name == std::string_view(id, sizeof id); }
};

// ReadInto fills this in one go, so the fields keep the file's order and leave no padding between
// them.
struct Format {
  uint16_t encoding = 0;
  uint16_t channels = 0;
  int32_t sampleRate = 0;
  uint32_t bytesPerSecond = 0;
  uint16_t bytesPerFrame = 0;
  uint16_t bitsPerSample = 0;

  bool IsPlayable() const {
    constexpr uint16_t kPcm = 1;
    return encoding == kPcm && bitsPerSample == 16 && (channels == 1 || channels == 2) &&
           sampleRate >= 4'000 && sampleRate <= 192'000;
  }
};

template <class T>
bool ReadInto(T& value, std::istream& file) {
  return !file.read(reinterpret_cast<char*>(&value), sizeof value).fail();
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
  const auto file = Resources::Locate(std::string(path) + ".wav");
  if (!file) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->path_ = path;
  clip->file_ = *file;
  return clip->ReadHeader() ? clip : nullptr;
}

bool AudioClip::ReadHeader() {
  std::ifstream file(file_, std::ios::binary | std::ios::ate);
  const std::streamoff fileSize = file.tellg();
  ChunkHeader chunk;
  if (!ReadInto(chunk, file.seekg(0)) || !chunk.Is("RIFF")) return false;
  file.ignore(std::string_view("WAVE").size());

  Format format;
  while (ReadInto(chunk, file) && !chunk.Is("data")) {
    const std::streamoff body = file.tellg();
    if (chunk.Is("fmt ")) ReadInto(format, file);
    // Counts from the body's start, however much of it was read. Chunks are padded to an even
    // size: after a body of 5 bytes the next header is 6 further on.
    file.seekg(body + chunk.size + chunk.size % 2);
  }
  if (!file || !format.IsPlayable()) return false;

  channels_ = format.channels;
  sampleRate_ = format.sampleRate;
  firstSampleAt_ = file.tellg();
  // A size that runs past the end of the file is cut to what is there. 7 bytes give 3 samples, and
  // in stereo the next line drops one to end on a whole frame.
  samples_ = std::min<size_t>(chunk.size, fileSize - firstSampleAt_) / sizeof(int16_t);
  samples_ -= samples_ % channels_;
  return samples_ > 0;
}

SampleReader::SampleReader(const AudioClip& clip)
    : clip_(clip), file_(std::make_unique<std::ifstream>(clip.file_, std::ios::binary)) {}

SampleReader::~SampleReader() = default;

size_t SampleReader::Read(std::span<int16_t> samples, bool loop) {
  size_t filled = 0;
  while (filled < samples.size()) {
    // With 1000 samples, position 800 and room for 600, a loop reads 200, starts over and reads
    // 400. Without one, the count becomes 0 and Read returns 200.
    if (loop && position_ == clip_.samples_) position_ = 0;
    if (position_ == 0) file_->seekg(clip_.firstSampleAt_);
    const size_t count = std::min(samples.size() - filled, clip_.samples_ - position_);
    auto* const bytes = reinterpret_cast<char*>(&samples[filled]);
    if (count == 0 || !file_->read(bytes, count * sizeof(int16_t))) break;
    position_ += count;
    filled += count;
  }
  return filled;
}

}  // namespace kivo
