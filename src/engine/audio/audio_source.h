#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/core/signal.h"
#include "engine/scene/actor.h"

namespace kivo {

// Plays one clip at a time, while its node is active. Without a sound device it plays silently
// for the clip's length by the clock.
//
// Template "audio": clip (resource path), loop, volume, pitch, autoplay (starts whenever the node
// becomes active; default true when there is a clip).
class AudioSource final : public Actor {
 public:
  bool loop = false;
  bool mute = false;
  float volume = 1;
  float pitch = 1;

  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  // Stops what is playing and takes another clip, or none.
  void SetClip(std::shared_ptr<const AudioClip> clip);

  // Goes on when paused, else plays from the start. Does nothing without a clip.
  void Play();
  void Pause();
  void Stop();
  // False while paused.
  bool IsPlaying() const { return state_ == State::Playing; }

  // Raised whenever any source starts a clip; this is how tests and the driver hear.
  static Signal<const AudioSource&>& OnAnyStarted();

  void Load(const Fields& fields) override;
  void Start() override;
  void LateUpdate() override;
  void OnActiveChanged(bool active) override;

 private:
  enum class State { Stopped, Playing, Paused };

  bool PlaySilently();

  std::shared_ptr<const AudioClip> clip_;
  std::unique_ptr<Voice> voice_;
  State state_ = State::Stopped;
  bool autoplay_ = false;
  double played_ = 0;  // Seconds of the clip, up to the real time `playedAt_`.
  double playedAt_ = 0;
};

}  // namespace kivo
