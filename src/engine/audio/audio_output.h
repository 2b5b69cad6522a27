#pragma once

#include <memory>

namespace kivo {

class AudioClip;

// One clip on its way to the loudspeaker; it falls silent when destroyed.
class Voice {
 public:
  struct Settings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
  };

  virtual ~Voice() = default;

  // Applies `settings` and keeps the sound fed; call every frame. False once it has ended.
  virtual bool Update(const Settings& settings) = 0;
};

// The sound device, as the platform provides it.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // A voice that starts at its first update; null when the device has no room for one more.
  virtual std::unique_ptr<Voice> Open(const AudioClip& clip) = 0;

  // Where sounds go from now on; with none, as at the start, they play silently.
  static void Install(std::unique_ptr<AudioOutput> output);
  static AudioOutput* Installed();
};

}  // namespace kivo
