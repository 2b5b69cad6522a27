#pragma once

#include <memory>

#include "engine/audio/audio_output.h"

namespace kivo {

// The default sound device; null when there is none.
std::unique_ptr<AudioOutput> OpenSoundDevice();

}  // namespace kivo
