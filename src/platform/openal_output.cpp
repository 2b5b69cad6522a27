#include "platform/openal_output.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <limits>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace kivo {
namespace {

// Every sound is streamed through a short queue, so a long tune takes no more memory than a jingle.
// Two seconds of queue ride out the loading of a location.
constexpr size_t kQueuedBuffers = 8;
constexpr int kBuffersPerSecond = 4;

using Context = std::shared_ptr<ALCcontext>;

class StreamedVoice final : public Voice {
 public:
  StreamedVoice(const Context& context, ALuint source, const AudioClip& clip)
      : context_(context),
        source_(source),
        reader_(clip),
        format_(clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16),
        sampleRate_(clip.SampleRate()),
        samples_(sampleRate_ / kBuffersPerSecond * clip.Channels()) {
    alGenBuffers(buffers_.size(), buffers_.data());
  }

  ~StreamedVoice() override {
    if (context_.expired()) return;
    alDeleteSources(1, &source_);
    alDeleteBuffers(buffers_.size(), buffers_.data());
  }

  bool Update(const Settings& settings) override {
    if (context_.expired()) return false;
    // Each setting is a locked call into the mixer, and they seldom change.
    if (std::exchange(gain_, settings.gain) != settings.gain) {
      alSourcef(source_, AL_GAIN, settings.gain);
    }
    if (std::exchange(pitch_, settings.pitch) != settings.pitch) {
      alSourcef(source_, AL_PITCH, settings.pitch);
    }
    // Read before the queue is touched: a source that runs dry meanwhile is restarted next frame,
    // once what it has played is off the queue.
    const bool playing = Query(AL_SOURCE_STATE) == AL_PLAYING;
    Feed(settings.loop);
    if (queued_ == 0) return false;
    if (settings.paused && playing) alSourcePause(source_);
    if (!settings.paused && !playing) alSourcePlay(source_);
    return true;
  }

 private:
  ALint Query(ALenum what) const {
    ALint value = 0;
    alGetSourcei(source_, what, &value);
    return value;
  }

  // The queue's length is kept here, as asking the mixer for it would be one more locked call.
  void Feed(bool loop) {
    std::array<ALuint, kQueuedBuffers> played{};
    if (const ALint count = Query(AL_BUFFERS_PROCESSED); count > 0) {
      alSourceUnqueueBuffers(source_, count, played.data());
      queued_ -= count;
    }
    for (; queued_ < kQueuedBuffers; ++queued_) {
      const size_t count = reader_.Read(samples_, loop);
      if (count == 0) return;
      const ALuint buffer = buffers_[filled_++ % kQueuedBuffers];
      alBufferData(buffer, format_, samples_.data(), count * sizeof(int16_t), sampleRate_);
      alSourceQueueBuffers(source_, 1, &buffer);
    }
  }

  std::weak_ptr<ALCcontext> context_;  // A voice outlives the device when the game shuts down.
  ALuint source_;
  SampleReader reader_;
  ALenum format_;
  int sampleRate_;
  std::vector<int16_t> samples_;
  std::array<ALuint, kQueuedBuffers> buffers_{};
  size_t filled_ = 0;
  size_t queued_ = 0;
  float gain_ = std::numeric_limits<float>::quiet_NaN();  // As last set; none at first.
  float pitch_ = std::numeric_limits<float>::quiet_NaN();
};

class OpenAlOutput final : public AudioOutput {
 public:
  explicit OpenAlOutput(Context context) : context_(std::move(context)) {}

  std::unique_ptr<Voice> Open(const AudioClip& clip) override {
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    return std::make_unique<StreamedVoice>(context_, source, clip);
  }

 private:
  Context context_;
};

// The system's sound libraries print a page of errors when there is no device, which is no error.
ALCdevice* OpenDeviceQuietly() {
  const int errors = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  ALCdevice* const device = alcOpenDevice(nullptr);
  dup2(errors, STDERR_FILENO);
  close(nowhere);
  close(errors);
  return device;
}

}  // namespace

std::unique_ptr<AudioOutput> OpenSoundDevice() {
  ALCdevice* const device = OpenDeviceQuietly();
  if (!device) return nullptr;
  const Context context(alcCreateContext(device, nullptr), [device](ALCcontext* closing) {
    alcMakeContextCurrent(nullptr);
    if (closing) alcDestroyContext(closing);
    alcCloseDevice(device);
  });
  if (!context || !alcMakeContextCurrent(context.get())) return nullptr;
  return std::make_unique<OpenAlOutput>(context);
}

}  // namespace kivo
