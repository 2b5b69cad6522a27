/*
 * Wraps one pooled audio source as a sound with a key, a way of ending and a record of its
 * settings. The source is held through a handle that AudioModule empties on release, so methods
 * test it before use.
 */
#include "host/audio/audio_clip_base.h"

#include "engine/audio/audio_source.h"

namespace kivo {

AudioIndex::AudioIndex(int audioCfgID, std::string assetPath)
    : AudioCfgID(audioCfgID), AssetPath(std::move(assetPath)) {
  static std::uint32_t IDGenerator = 1;
  AudioID = IDGenerator++;
}

AudioClipBase::AudioClipBase(AudioIndex index, AudioSource& source, EAudioFinHandleType handleType,
                             EAudioPlayType playType, AudioFinishHandle finishHandle)
    : index_(std::move(index)),
      source_(source),
      handleType_(handleType),
      playType_(playType),
      finishHandle_(std::move(finishHandle)) {
  // The path comes from the member, since the parameter has been moved from.
  source.SetClip(AudioClip::Load(index_.AssetPath));
  SetLoop(handleType == EAudioFinHandleType::Circulate);
}

std::shared_ptr<const AudioClip> AudioClipBase::ClipInstance() const {
  return source_ ? source_->Clip() : nullptr;
}

void AudioClipBase::Play() {
  if (source_) source_->Play();
  pausing_ = neverPlayed_ = false;
}

void AudioClipBase::Pause() {
  if (!IsPlaying()) return;
  source_->Pause();
  pausing_ = true;
}

void AudioClipBase::Stop() {
  if (source_) source_->Stop();
  // A sound that was played and then stopped now counts as ended, so with the Default type its
  // finish handle still runs.
  pausing_ = false;
}

bool AudioClipBase::IsPlaying() const { return source_ && source_->IsPlaying(); }

void AudioClipBase::SetMute(bool mute) {
  if (source_) source_->mute = mute_ = mute;
}

void AudioClipBase::SetLoop(bool loop) {
  if (source_) source_->loop = loop_ = loop;
}

void AudioClipBase::SetVolume(float volume) {
  if (source_) source_->volume = volume_ = volume;
}

void AudioClipBase::SetPitch(float pitch) {
  if (source_) source_->pitch = pitch_ = pitch;
}

// A silent source alone proves nothing: the sound may be paused or not yet started.
bool AudioClipBase::HasEnded() const { return !IsPlaying() && !pausing_ && !neverPlayed_; }

}  // namespace kivo
