#pragma once

namespace kivo {

// SIGINT and SIGTERM end the game as a closed window does, at the end of a frame. The process then
// ends by the same signal and says so, so that whoever started it can tell why it ended.

// Catches both from now on, unless they are ignored.
void CatchStopSignals();

// The stop signal that has come, or 0.
int CaughtStopSignal();

// Writes which signal ended the game on stderr, and ends the process by it.
[[noreturn]] void EndByStopSignal(int signal);

}  // namespace kivo
