#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/delegate.h"

namespace kivo {

class AudioClip;
class AudioSource;

using AudioFinishHandle = Delegate<void()>;

// What happens when a sound reaches its end.
enum class EAudioFinHandleType {
  Invalid = 0,
  Default = 1,    // Its finish handle runs and it is released.
  Circulate = 2,  // It loops until it is stopped.
  Customize = 3,  // Nothing: the caller stops it.
};

enum class EAudioPlayType {
  Invalid = 0,
  Unique = 1,    // A sound of the same file is used again, if there is one.
  Multiple = 2,  // Every request starts a new sound.
};

// The key of one sound.
struct AudioIndex {
  // Takes the next serial number.
  AudioIndex(int audioCfgID, std::string assetPath);

  bool operator==(const AudioIndex&) const = default;

  std::uint32_t AudioID = 0;  // Unique in the run, from 1.
  int AudioCfgID = 0;
  std::string AssetPath;
};

// One sound. The audio module owns it, and it holds a pooled source until it is released; after
// that, calls on it do nothing.
class AudioClipBase final : public Object {
 public:
  AudioClipBase(AudioIndex index, AudioSource& source, EAudioFinHandleType handleType,
                EAudioPlayType playType, AudioFinishHandle finishHandle);

  const AudioIndex& Index() const { return index_; }
  EAudioFinHandleType HandleType() const { return handleType_; }
  EAudioPlayType PlayType() const { return playType_; }
  Handle<AudioSource> SourceInstance() const { return source_; }
  // Null when the file is missing, and after the release.
  std::shared_ptr<const AudioClip> ClipInstance() const;

  // Starts it, or goes on after Pause.
  void Play();
  // Does nothing unless it is playing.
  void Pause();
  void Stop();
  bool IsPlaying() const;
  bool IsPausing() const { return pausing_; }
  bool IfNeverPlay() const { return neverPlayed_; }

  // The values last set here: 0 until then, although the source starts at volume and pitch 1.
  bool Mute() const { return mute_; }
  bool Loop() const { return loop_; }
  float Volume() const { return volume_; }
  float Pitch() const { return pitch_; }
  void SetMute(bool mute);
  void SetLoop(bool loop);
  void SetVolume(float volume);
  void SetPitch(float pitch);

 private:
  friend class AudioModule;

  bool HasEnded() const;

  AudioIndex index_;
  Handle<AudioSource> source_;
  EAudioFinHandleType handleType_;
  EAudioPlayType playType_;
  AudioFinishHandle finishHandle_;
  bool pausing_ = false;
  bool neverPlayed_ = true;
  bool mute_ = false;
  bool loop_ = false;
  float volume_ = 0;
  float pitch_ = 0;
};

}  // namespace kivo
