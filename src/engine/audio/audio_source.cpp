/*
 * Runs a clip through the states stopped, playing and paused, with a voice of the installed output
 * or, without one, by the clock. Play opens the voice, and LateUpdate feeds it each frame and
 * stops the source once the clip has ended. Stopping destroys the voice, while pausing keeps it so
 * that Play can resume.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace kivo {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  if (!clip_ || !IsActiveAndEnabled()) return;
  // Read before the state changes: a resumed clip keeps its voice and its played time, and does
  // not raise OnAnyStarted again. Calling Play while it is already playing starts the clip over.
  const bool resuming = state_ == State::Paused;
  state_ = State::Playing;
  playedAt_ = Time::RealTime();
  if (resuming) return;
  played_ = 0;
  // The voice starts late in the frame, so a volume set right after this call is the first heard.
  if (AudioOutput* output = AudioOutput::Installed()) voice_ = output->Open(*clip_);
  OnAnyStarted()(*this);
}

void AudioSource::Pause() {
  if (IsPlaying()) state_ = State::Paused;
}

void AudioSource::Stop() {
  state_ = State::Stopped;
  voice_.reset();
}

Signal<const AudioSource&>& AudioSource::OnAnyStarted() {
  return Immortal<Signal<const AudioSource&>>();
}

void AudioSource::Load(const Fields& fields) {
  if (const Fields path = fields["clip"]) {
    clip_ = AudioClip::Load(path.AsText());
    if (!clip_) path.Fail("there is no sound \"" + path.AsText() + "\"");
  }
  loop = fields["loop"].AsBool(loop);
  volume = fields["volume"].AsFloat(volume);
  pitch = fields["pitch"].AsFloat(pitch);
  autoplay_ = fields["autoplay"].AsBool(clip_ != nullptr);
}

void AudioSource::Start() {
  // A clip that is already playing or paused by now is not started over.
  if (autoplay_ && state_ == State::Stopped) Play();
}

void AudioSource::LateUpdate() {
  if (state_ == State::Stopped) return;
  const bool goesOn = voice_ ? voice_->Update({.gain = mute ? 0 : Clamp(volume, 0.f, 1.f),
                                               .pitch = pitch,
                                               .loop = loop,
                                               .paused = state_ == State::Paused})
                             : PlaySilently();
  if (!goesOn) Stop();
}

void AudioSource::OnActiveChanged(bool active) {
  if (!active) Stop();
  if (active && autoplay_) Play();
}

bool AudioSource::PlaySilently() {
  // Half a second at pitch 2 counts as one second of the clip. While paused only `playedAt_` moves
  // on, so the pause is not counted afterwards.
  if (IsPlaying()) played_ += (Time::RealTime() - playedAt_) * pitch;
  playedAt_ = Time::RealTime();
  return loop || played_ < clip_->Length();
}

}  // namespace kivo
