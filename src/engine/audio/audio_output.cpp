/*
 * Owns the program's single sound output; installing another destroys the one before it.
 */
#include "engine/audio/audio_output.h"

namespace kivo {
namespace {

std::unique_ptr<AudioOutput> installed;

}  // namespace

void AudioOutput::Install(std::unique_ptr<AudioOutput> output) { installed = std::move(output); }

AudioOutput* AudioOutput::Installed() { return installed.get(); }

}  // namespace kivo
