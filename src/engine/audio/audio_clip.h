#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace kivo {

// A packaged sound (16-bit PCM WAV). It holds no samples: they are read from the file as it plays.
class AudioClip {
 public:
  // The sound at a resource path (no extension); null when it is missing or not such a file.
  static std::shared_ptr<const AudioClip> Load(std::string_view path);

  const std::string& Path() const { return path_; }
  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  // In seconds.
  double Length() const { return static_cast<double>(samples_) / channels_ / sampleRate_; }

 private:
  friend class SampleReader;

  bool ReadHeader();

  std::string path_;
  std::filesystem::path file_;
  int channels_ = 0;
  int sampleRate_ = 0;
  std::streamoff firstSampleAt_ = 0;
  size_t samples_ = 0;  // Of all channels together.
};

// Reads a clip's samples, channels interleaved, from its start.
class SampleReader {
 public:
  explicit SampleReader(const AudioClip& clip);
  ~SampleReader();

  // Fills as much of `samples` as it can and says how much; a loop goes on from the start.
  size_t Read(std::span<int16_t> samples, bool loop);

 private:
  AudioClip clip_;
  std::unique_ptr<std::istream> file_;
  size_t position_ = 0;
};

}  // namespace kivo
