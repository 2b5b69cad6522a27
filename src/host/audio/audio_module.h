#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "host/audio/audio_clip_base.h"
#include "host/audio/sounds.h"
#include "host/modules/module.h"

namespace kivo {

class ObjectPool;

// Plays every sound of the game, by its id in the kivoAudio table.
class AudioModule final : public IModule {
 public:
  static constexpr const char* AUDIO_TEMPLATE_PATH = "common/audioItem";
  static constexpr const char* AUDIO_POOL_NAME = "audio";

  AudioModule();
  ~AudioModule() override;

  // Gives the playing sound; none when the table lacks the id or no source is left.
  Handle<AudioClipBase> PlaySound(int audioId, AudioFinishHandle finishHandle = nullptr,
                                  EAudioFinHandleType handleType = EAudioFinHandleType::Default,
                                  EAudioPlayType playType = EAudioPlayType::Multiple);
  // The same for a sound file that is named outright.
  Handle<AudioClipBase> PlaySound(int audioId, const std::string& path,
                                  AudioFinishHandle finishHandle, EAudioFinHandleType handleType,
                                  EAudioPlayType playType);
  // Changes the background music, unless it is that one already.
  void PlayBgm(int audioId, float volume);
  // Releases the sound at once, without its finish handle. Harmless on none or an ended one.
  void StopSound(Handle<AudioClipBase> sound);
  void StopSound(const AudioIndex& index);

  // These act on the sounds there are now, not on later ones. Volume and pitch multiply.
  void SetMute(bool mute);
  void SetVolume(float volume);
  void SetPitch(float pitch);
  void PauseAllAudios();
  void ResumeAllAudios();
  bool Mute() const { return mute_; }
  float Volume() const { return volume_; }
  float Pitch() const { return pitch_; }

  // The sounds that are not yet released, oldest first.
  const std::vector<std::unique_ptr<AudioClipBase>>& AudioDict() const { return sounds_; }
  // The key of the background music.
  const std::optional<AudioIndex>& CurBgm() const { return bgm_; }

  void FrameStep() override { UpdateHandle(); }

 private:
  void ReleaseIfEnded(AudioClipBase& sound);

  std::unique_ptr<ObjectPool> AudioPool;
  std::vector<std::unique_ptr<AudioClipBase>> sounds_;
  Signal<> UpdateHandle;
  std::optional<AudioIndex> bgm_;
  bool mute_ = false;
  float volume_ = 1;
  float pitch_ = 1;
};

// The running game's module.
AudioModule& Audio();

// What every tune is played at.
inline constexpr float kMusicVolume = 0.7f;

// Plays a sound once, over whatever else is playing.
Handle<AudioClipBase> PlaySound(int audioId);

// Holds a sound for as long as something goes on, such as a running tap; it ends with its holder.
class LoopingSound {
 public:
  LoopingSound() = default;
  LoopingSound(const LoopingSound&) = delete;
  LoopingSound& operator=(const LoopingSound&) = delete;
  ~LoopingSound() { Stop(); }

  // Starts the loop, unless it holds that one already; another one is stopped first.
  void Play(int audioId, EAudioPlayType playType = EAudioPlayType::Multiple);
  void Stop();
  bool IsPlaying() const { return sound_.IsLive(); }
  void SetVolume(float volume);

 private:
  Handle<AudioModule> module_;
  Handle<AudioClipBase> sound_;
};

}  // namespace kivo
