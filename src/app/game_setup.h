#pragma once

namespace kivo {

struct Options;

// Lets templates name the game's components. The content compiler needs them too.
void RegisterGameComponents();

// Reads the settings and gives the host what it cannot name itself. The device must be described
// first. Throws a one-line error for a bad settings file.
void SetUpHost(const Options& options);

}  // namespace kivo
