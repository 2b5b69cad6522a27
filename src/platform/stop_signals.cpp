/*
 * The handler only stores the signal's number, which the program polls and then acts on outside
 * the handler.
 */
#include "platform/stop_signals.h"

#include <string.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace kivo {
namespace {

volatile std::sig_atomic_t caught = 0;

void Catch(int signal) { caught = signal; }

}  // namespace

void CatchStopSignals() {
  for (const int signal : {SIGINT, SIGTERM}) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    // A signal that was ignored at the start stays ignored.
    if (action.sa_handler == SIG_IGN) continue;
    action.sa_handler = Catch;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
  }
}

int CaughtStopSignal() { return caught; }

void EndByStopSignal(int signal) {
  std::fprintf(stderr, "kivo: ended by SIG%s\n", sigabbrev_np(signal));
  // With Catch still in place, raise would only store the number again and return.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  std::abort();
}

}  // namespace kivo
