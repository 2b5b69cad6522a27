#pragma once

#include <string_view>

namespace kivo {

// How many seconds the music of a MIDI file lasts, closing rests included.
double MidiSeconds(std::string_view bytes);

}  // namespace kivo
