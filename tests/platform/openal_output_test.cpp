#include "platform/openal_output.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/resources/resources.h"
#include "support/wav_bytes.h"

namespace kivo {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRate = 8000;
constexpr double kClipSeconds = 0.6;

// A silent mono clip of kClipSeconds.
std::shared_ptr<const AudioClip> WriteClip(const std::filesystem::path& folder) {
  const std::vector<int16_t> silence(static_cast<size_t>(kRate * kClipSeconds));
  std::ofstream(folder / "hum.wav") << WavBytes(kRate, silence);
  return AudioClip::Load("hum");
}

// Played on the silent device, in real time: the queue of buffers is kept without asking the mixer
// for its length, so a voice that miscounted would end early or never.
TEST(OpenAlOutputTest, AVoiceEndsWhenItsClipHasPlayedAndALoopGoesOn) {
  const std::filesystem::path folder =
      testing::TempDir() + "kivo-openal" + std::to_string(getpid());
  std::filesystem::create_directories(folder);
  Resources::SetFolder(folder);
  const auto clip = WriteClip(folder);
  ASSERT_NE(clip, nullptr);
  setenv("ALSOFT_DRIVERS", "null", /*overwrite=*/1);
  const auto output = OpenSoundDevice();
  ASSERT_NE(output, nullptr);

  const auto once = output->Open(*clip);
  const auto loop = output->Open(*clip);
  const auto start = Clock::now();
  const auto seconds = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  bool ended = false;
  while (!ended && seconds() < kClipSeconds + 3) {
    ended = !once->Update({});
    EXPECT_TRUE(loop->Update({.loop = true}));
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(ended);
  EXPECT_GT(seconds(), kClipSeconds / 2);
  for (const double until = seconds() + 1; seconds() < until;) {
    ASSERT_TRUE(loop->Update({.loop = true}));
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kivo
