/*
 * Compiles scores and sox recipes to WAV files and judges the samples themselves: loudness,
 * length, repeatability and the joint of a loop. The second test packs five mistakes at once and
 * expects each to be reported at its own line.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "../scratch_content.h"
#include "pack/sound/samples.h"

namespace kivo {
namespace {

using testing::HasSubstr;

Samples Hear(const ScratchContent& content, const std::string& name) {
  // The samples are read as 16-bit values after a 44-byte header, and dividing by 32768 brings
  // them to between -1 and just below 1.
  constexpr size_t kHeaderSize = 44;
  const std::string bytes = ReadBytes(content.Output() / (name + ".wav"));
  Samples sound;
  for (size_t at = kHeaderSize; at < bytes.size(); at += sizeof(int16_t)) {
    int16_t sample = 0;
    std::memcpy(&sample, &bytes[at], sizeof sample);
    sound.push_back(sample / 32768.f);
  }
  return sound;
}

TEST(Sounds, AreEquallyLoudRepeatableAndLoopWithoutAGap) {
  ScratchContent content, again;
  for (const ScratchContent* folder : {&content, &again}) {
    // Two bars of two seconds and one of one, the last ending in a rest.
    folder->Write("tune.abc",
                  "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 46\n"
                  "C E G c | G E C E | [Q:1/4=240] G c e z |\n");
    // The hum lasts 0.503 × 110 = 55.33 periods, so repeated as it is it would jump at the joint.
    // The hiss is made very quiet, with a second of silence on each side that must be trimmed.
    folder->Write("sounds.yaml", R"(
      tune: {score: tune.abc, loop: true}
      hum: {sox: synth 0.503 sine 110, loop: true}
      hiss: {sox: synth 0.3 pinknoise gain -30 pad 1 1}
      chime: {abc: c e g, on: celesta, gain: -6})");
    ASSERT_EQ(folder->Pack(), "");
  }
  const Samples tune = Hear(content, "tune"), hum = Hear(content, "hum"),
                hiss = Hear(content, "hiss");
  EXPECT_EQ(tune, Hear(again, "tune"));
  EXPECT_EQ(hiss, Hear(again, "hiss"));

  EXPECT_NEAR(Loudness(hiss), Loudness(tune), 0.5);
  EXPECT_NEAR(Loudness(Hear(content, "chime")), Loudness(tune) - 6, 0.5);
  EXPECT_NEAR(hiss.size(), SampleCount(0.3), 100);

  // 2 + 2 + 1 seconds: the closing rest has to stay in the loop.
  EXPECT_NEAR(tune.size(), SampleCount(5), SampleCount(0.001));
  for (const Samples& loop : {tune, hum}) EXPECT_NEAR(loop.back(), loop.front(), 0.01);
  for (size_t i = 1; i < hum.size(); ++i) ASSERT_NEAR(hum[i], hum[i - 1], 0.01) << i;
}

TEST(Sounds, AMistakeStopsTheBuildAtItsLine) {
  ScratchContent content;
  content.Write("tune.abc", "X:1\nM:4/4\nL:1/4\nK:C\nC E G c | C E G c |\nG E C | C4 |\n");
  content.Write("sounds.yaml", R"(tune: {score: tune.abc}
a: {sox: synth 1 sine 440 wobble 3}
b: {abc: c, on: kazoo}
c: {abc: z4, on: harp}
d: {abc: "c ? e", on: harp})");
  const std::string mistakes = content.Pack();
  for (const char* expected :
       {"tune.abc:6: ", "sounds.yaml:2: sox failed", "sounds.yaml:3: there is no instrument",
        "sounds.yaml:4: this is silent", "sounds.yaml:5: "}) {
    EXPECT_THAT(mistakes, HasSubstr(expected));
  }
}

}  // namespace
}  // namespace kivo
