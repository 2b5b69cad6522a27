/*
 * Checks how long sounds last and how samples are read when there is no audio device. Ramp writes
 * a counting wav file into the fixture's own folder and loads it as a clip, which the tests then
 * play through StepSeconds or read directly with a SampleReader.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <numeric>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "support/frames.h"
#include "support/wav_bytes.h"

namespace kivo {
namespace {

constexpr int kRate = 8000;

struct AudioTest : testing::Test {
  AudioTest() {
    std::filesystem::create_directories(folder);
    Resources::SetFolder(folder);
  }
  ~AudioTest() override { std::filesystem::remove_all(folder); }

  // A mono file of one second whose samples count up from 0, cut off after `keptBytes`.
  std::shared_ptr<const AudioClip> Ramp(size_t keptBytes = std::string::npos) {
    std::vector<int16_t> samples(kRate);
    std::iota(samples.begin(), samples.end(), int16_t{0});
    // The stream is a temporary, so the file is flushed and closed at the semicolon, before Load
    // reads it.
    std::ofstream(folder / "ramp.wav") << WavBytes(kRate, samples).substr(0, keptBytes);
    return AudioClip::Load("ramp");
  }

  const std::filesystem::path folder = testing::TempDir() + "kivo-audio" + std::to_string(getpid());
};

TEST_F(AudioTest, WithoutADeviceASoundLastsItsLengthAtItsPitchLessPauses) {
  auto& source = Node::Create("speaker").Add<AudioSource>();
  source.SetClip(Ramp());
  // At pitch 2 the clip of one second lasts 0.5 seconds. The pause does not count: 0.3 + 0.15 =
  // 0.45 still plays, and another 0.1 makes 0.55 and ends it.
  source.pitch = 2;
  source.Play();
  StepSeconds(0.3);
  source.Pause();
  StepSeconds(2);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  StepSeconds(0.15);
  EXPECT_TRUE(source.IsPlaying());
  StepSeconds(0.1);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  StepSeconds(2);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, ALoopIsReadWithoutAGapAndADamagedFileOnlyAsFarAsItGoes) {
  constexpr size_t kHeaderBytes = 44;
  // Seven bytes hold three whole 16-bit samples and half of a fourth, which is dropped.
  const auto threeSamples = Ramp(kHeaderBytes + 7);
  std::vector<int16_t> samples(7);
  EXPECT_EQ(SampleReader(*threeSamples).Read(samples, false), 3u);
  EXPECT_EQ(SampleReader(*threeSamples).Read(samples, true), 7u);
  EXPECT_THAT(samples, testing::ElementsAre(0, 1, 2, 0, 1, 2, 0));

  // The bound is included: a whole header with no samples after it gives null too.
  for (size_t kept = 0; kept <= kHeaderBytes; ++kept) EXPECT_EQ(Ramp(kept), nullptr) << kept;
  EXPECT_EQ(AudioClip::Load("missing"), nullptr);
}

}  // namespace
}  // namespace kivo
