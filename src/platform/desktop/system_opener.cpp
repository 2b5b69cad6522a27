/*
 * Starts xdg-open on an address as a child process and leaves a detached thread to reap it, so
 * that it does not stay behind as a zombie.
 */
#include "platform/desktop/system_opener.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

namespace kivo {

void OpenWithSystem(const std::string& url) {
  std::string program = "xdg-open";
  std::string argument = url;
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments, environ)) {
    fmt::print(stderr, "kivo: cannot open {}: {}: {}\n", url, program, std::strerror(error));
    return;
  }
  // The opener may live as long as the browser it starts.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace kivo
