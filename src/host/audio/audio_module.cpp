/*
 * Plays sounds by table number or path, each on a source borrowed from a pool. PlaySound stores
 * the sound and adds a check to UpdateHandle, which runs the finish handle and releases the sound
 * once it has ended. Releases go through StopSound, which returns the source to the pool and
 * delays deleting the sound object. Background music and LoopingSound are built on the same two
 * calls.
 */
#include "host/audio/audio_module.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/resources/object_pool.h"
#include "host/game_core.h"
#include "host/tables/data_manager.h"

namespace kivo {
namespace {

constexpr PoolSettings kSourcePool = {
    .preload = 2, .limit = 10000, .cullAbove = 4, .cullSeconds = 5, .cullPerPass = 2};

}  // namespace

AudioModule::AudioModule() {
  const std::optional<Template> source = Template::Load(AUDIO_TEMPLATE_PATH);
  if (!source) throw std::runtime_error(std::string("no template ") + AUDIO_TEMPLATE_PATH);
  AudioPool = std::make_unique<ObjectPool>(AUDIO_POOL_NAME, *source, kSourcePool);
}

AudioModule::~AudioModule() = default;

Handle<AudioClipBase> AudioModule::PlaySound(int audioId, AudioFinishHandle finishHandle,
                                             EAudioFinHandleType handleType,
                                             EAudioPlayType playType) {
  const auto* row = DataManager::Instance().p_kivoAudio.Dict.Find(audioId);
  // An unknown number yields a null handle, and the finish handle is not called.
  if (!row) return nullptr;
  return PlaySound(audioId, row->audioPath, std::move(finishHandle), handleType, playType);
}

Handle<AudioClipBase> AudioModule::PlaySound(int audioId, const std::string& path,
                                             AudioFinishHandle finishHandle,
                                             EAudioFinHandleType handleType,
                                             EAudioPlayType playType) {
  // Sounds are matched by path, not number. One that is found keeps its own handle type and finish
  // handle, and those passed in are dropped.
  if (playType == EAudioPlayType::Unique) {
    for (const auto& sound : sounds_) {
      if (sound->Index().AssetPath != path) continue;
      if (!sound->IsPlaying()) sound->Play();
      return sound.get();
    }
  }

  AudioIndex index(audioId, path);
  Node* const node = AudioPool->Spawn();
  if (!node) return nullptr;
  AudioClipBase* const sound = sounds_
                                   .emplace_back(std::make_unique<AudioClipBase>(
                                       std::move(index), node->At<AudioSource>(), handleType,
                                       playType, std::move(finishHandle)))
                                   .get();
  UpdateHandle.Add(Bind(sound, [this, sound] { ReleaseIfEnded(*sound); }));
  sound->Play();
  return sound;
}

void AudioModule::PlayBgm(int audioId, float volume) {
  // The same music goes on undisturbed, and the new volume is not applied.
  if (bgm_ && bgm_->AudioCfgID == audioId) return;
  if (bgm_) StopSound(*bgm_);
  // Forgotten before the new start, so that a failure leaves no stale key behind.
  bgm_.reset();
  const Handle<AudioClipBase> music =
      PlaySound(audioId, nullptr, EAudioFinHandleType::Circulate, EAudioPlayType::Unique);
  if (!music) return;
  bgm_ = music->Index();
  music->SetVolume(volume);
}

void AudioModule::StopSound(Handle<AudioClipBase> sound) {
  if (sound) StopSound(sound->Index());
}

void AudioModule::StopSound(const AudioIndex& index) {
  const auto found = std::ranges::find(sounds_, index, &AudioClipBase::Index);
  if (found == sounds_.end()) return;

  // The source goes on to other sounds, which a caller that kept this one must not reach.
  if (AudioSource* source = std::exchange((*found)->source_, nullptr).Get()) {
    // The pool hands this source out again, so the next sound must find the default settings on
    // it.
    source->SetClip(nullptr);
    source->loop = source->mute = false;
    source->volume = source->pitch = 1;
    AudioPool->Despawn(source->GetNode());
  }
  // Deletion waits because this may be running inside the sound's own update check, and because
  // the index passed in may be a member of the sound.
  FreeAtEndOfFrame(std::move(*found));
  sounds_.erase(found);
}

void AudioModule::ReleaseIfEnded(AudioClipBase& sound) {
  if (sound.HandleType() != EAudioFinHandleType::Default || !sound.HasEnded()) return;
  // The finish handle may itself stop this sound. The object lasts until the end of the frame, so
  // its index can still be read, and the second StopSound then finds nothing to do.
  Guarded(sound.finishHandle_);
  StopSound(sound.Index());
}

void AudioModule::SetMute(bool mute) {
  for (const auto& sound : sounds_) sound->SetMute(mute);
  mute_ = mute;
}

// From the source's values: a sound's own read 0 until set, which would silence it for good.
void AudioModule::SetVolume(float volume) {
  // The factor applies to the current value, so it adds up over calls: 0.5 twice takes a source
  // from 1 to 0.25.
  for (const auto& sound : sounds_) sound->SetVolume(sound->source_->volume * volume);
  volume_ = volume;
}

void AudioModule::SetPitch(float pitch) {
  for (const auto& sound : sounds_) sound->SetPitch(sound->source_->pitch * pitch);
  pitch_ = pitch;
}

void AudioModule::PauseAllAudios() {
  for (const auto& sound : sounds_) sound->Pause();
}

void AudioModule::ResumeAllAudios() {
  for (const auto& sound : sounds_) sound->Play();
}

AudioModule& Audio() { return GameCore::Instance().MonoHandle().AudioModule(); }

Handle<AudioClipBase> PlaySound(int audioId) { return Audio().PlaySound(audioId); }

void LoopingSound::Play(int audioId, EAudioPlayType playType) {
  // Asking again for the loop that is already playing does not restart it.
  if (IsPlaying() && sound_->Index().AudioCfgID == audioId) return;
  Stop();
  module_ = Audio();
  sound_ = module_->PlaySound(audioId, nullptr, EAudioFinHandleType::Circulate, playType);
}

void LoopingSound::Stop() {
  // The handle is emptied in the same step, so a repeated Stop passes null, which StopSound
  // ignores.
  if (module_) module_->StopSound(std::exchange(sound_, nullptr));
}

void LoopingSound::SetVolume(float volume) {
  // Without a sound the volume is not remembered for the next Play.
  if (sound_) sound_->SetVolume(volume);
}

}  // namespace kivo
