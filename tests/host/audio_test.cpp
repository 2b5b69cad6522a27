/*
 * Plays sounds through the audio module and the event bus, lets time run and then looks at which
 * sounds still play, what their sources hold and how often the finish handle was called. The tests
 * depend on the length of the real clips: three seconds outlast the eating sound.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "host/audio/audio_module.h"
#include "host/events/event_dispatcher.h"
#include "host/tables/data_manager.h"
#include "support/booted_game.h"

namespace kivo {
namespace {

class AudioTest : public BootedGame {
 protected:
  // The pointers are borrowed from the module and go stale once a sound is released, so ask again
  // after each step or stop. Paused sounds are left out.
  static std::vector<AudioClipBase*> Playing(int id) {
    std::vector<AudioClipBase*> sounds;
    for (const auto& sound : Audio().AudioDict()) {
      if (sound->Index().AudioCfgID == id && sound->IsPlaying()) sounds.push_back(sound.get());
    }
    return sounds;
  }

  int finished = 0;
  AudioFinishHandle count = Bind(Forever(), [this] { ++finished; });
};

TEST_F(AudioTest, ASoundIsReleasedAtItsEndAndOnlyThenCallsItsHandle) {
  const Handle<AudioClipBase> heard = Audio().PlaySound(kEatSound, count);
  const Handle<AudioClipBase> stopped = Audio().PlaySound(kEatSound, count);
  const Handle<AudioClipBase> paused = Audio().PlaySound(kUiClickSound, count);
  // Unique hands back the copy that is already playing instead of starting a third.
  EXPECT_EQ(
      Audio().PlaySound(kEatSound, nullptr, EAudioFinHandleType::Default, EAudioPlayType::Unique),
      heard);
  EXPECT_EQ(Playing(kEatSound).size(), 2u);
  EXPECT_FALSE(PlaySound(/*audioId=*/-1));

  Audio().StopSound(stopped);
  paused->Pause();
  StepFrames(2);
  EXPECT_EQ(finished, 0);
  StepSeconds(3);
  // Only the sound that ran to its end counts. The stopped one is released without a call, and the
  // paused one stays alive and has not finished.
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(heard);
  EXPECT_TRUE(paused);
}

TEST_F(AudioTest, AMissingFileEndsInTheNextFrame) {
  Audio().PlaySound(1, "nowhere", count, EAudioFinHandleType::Default, EAudioPlayType::Multiple);
  StepFrames();
  // The handle is called even though nothing could be played, so a caller that waits for the end
  // is not left hanging.
  EXPECT_EQ(finished, 1);
}

TEST_F(AudioTest, AReleasedSoundLeavesItsSourceCleanAndCannotReachIt) {
  const auto old = Audio().PlaySound(kEatSound, nullptr, EAudioFinHandleType::Circulate);
  const Handle<AudioSource> source = old->SourceInstance();
  old->SetVolume(0.2f);
  Audio().StopSound(old);
  // Plays clicks until one is given the source that the old sound has just freed.
  while (PlaySound(kUiClickSound)->SourceInstance() != source) {
  }
  // The old sound can still be called through its handle, but the source has a new user now:
  // neither the pitch nor the stop may get through to it.
  old->SetPitch(2);
  Audio().StopSound(old);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(std::tuple(source->loop, source->volume, source->pitch), std::tuple(false, 1.f, 1.f));
}

TEST_F(AudioTest, MusicAndLoopsGoOnUntilReplacedOrLetGo) {
  Audio().PlayBgm(kFillSound, 0.7f);
  Audio().PlayBgm(kFillSound, 0.1f);
  {
    LoopingSound loop;
    loop.Play(kEatSound);
    loop.Play(kEatSound);
    StepSeconds(4);
    EXPECT_EQ(Playing(kEatSound).size(), 1u);
  }
  EXPECT_TRUE(Playing(kEatSound).empty());
  ASSERT_EQ(Playing(kFillSound).size(), 1u);
  // Asking for the music that is already playing changes nothing, so the first volume stays.
  EXPECT_EQ(Playing(kFillSound)[0]->SourceInstance()->volume, 0.7f);

  // An id without a sound ends the music.
  Audio().PlayBgm(/*audioId=*/-1, 1);
  EXPECT_TRUE(Playing(kFillSound).empty());
}

TEST_F(AudioTest, AVoiceIsHeardOnceInTheCurrentLanguageWhileVoicesAreOn) {
  constexpr int kVoice = 987654;
  DataManager::Instance().p_localizationAudio.Dict[kVoice] = {.cn = kFillSound, .en = kEatSound};
  Events().dispatch(EGameEvent::GAME_AUDIO_EVENT_CHECK_STATE, false);
  Events().dispatch(EGameEvent::GAME_COMMON_AUDIO_EVENT, kVoice);
  EXPECT_TRUE(Playing(kEatSound).empty());

  Events().dispatch(EGameEvent::GAME_AUDIO_EVENT_CHECK_STATE, true);
  // The second event comes while the voice is still playing and adds no copy, so one sound is
  // heard and the handle is called once.
  Events().dispatch(EGameEvent::GAME_COMMON_AUDIO_EVENT_WITH_FINISHHANDLE, DKValue{kVoice, count});
  Events().dispatch(EGameEvent::GAME_COMMON_AUDIO_EVENT, kVoice);
  EXPECT_EQ(Playing(kEatSound).size(), 1u);
  StepSeconds(3);
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace kivo
