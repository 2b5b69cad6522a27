#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "host/audio/audio_module.h"

namespace kivo {

// The one sound of that row that has not been released, or null.
inline const AudioClipBase* Sounding(int audioId) {
  const auto isIt = [&](const auto& sound) { return sound->Index().AudioCfgID == audioId; };
  const auto& sounds = Audio().AudioDict();
  EXPECT_LE(std::ranges::count_if(sounds, isIt), 1);
  const auto found = std::ranges::find_if(sounds, isIt);
  return found == sounds.end() ? nullptr : found->get();
}

}  // namespace kivo
