#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fault.h"

extern char** environ;

namespace {

// A test that provokes a fault on purpose takes the count itself.
class FailOnFaults : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    EXPECT_EQ(kivo::TakeFaultCount(), 0) << "faults were reported; see stderr";
  }
};

constexpr std::string_view kFilterFlag = "--gtest_filter=";

// The game keeps process-wide state (the event bus, the tables, the singletons), so each test runs
// in a process of its own. A run that names exactly one test, as ctest's do, is that process; so
// is one that runs none, as listing and help do.
bool RunsHere(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("--gtest_list_tests")) return true;
    for (const std::string_view help : {"--help", "-h", "-?", "/?", "--gtest_help"}) {
      if (arg == help) return true;
    }
    if (arg.starts_with(kFilterFlag)) {
      const std::string_view filter = arg.substr(kFilterFlag.size());
      return filter.find_first_of("*?:-") == std::string_view::npos;
    }
  }
  return false;
}

// Starts the program again with these arguments; its output goes to `output` unless that is -1.
pid_t Spawn(std::vector<std::string> args, int output) {
  std::vector<char*> pointers;
  for (auto& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output >= 0) posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  pid_t child = -1;
  if (posix_spawn(&child, args[0].c_str(), &actions, nullptr, pointers.data(), environ) != 0) {
    child = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  return child;
}

bool Succeeded(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool IsFilter(std::string_view arg) { return arg.starts_with(kFilterFlag); }

constexpr std::string_view kDisabledFlag = "--gtest_also_run_disabled_tests";

// Whether the flag or the environment asks for disabled tests, read as the framework reads them.
bool RunsDisabled(int argc, char** argv) {
  const char* asked = std::getenv("GTEST_ALSO_RUN_DISABLED_TESTS");
  bool runs = asked && std::string_view(asked) != "0";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!arg.starts_with(kDisabledFlag)) continue;
    const std::string_view value = arg.substr(kDisabledFlag.size());
    if (value.empty()) runs = true;
    if (value.starts_with('=')) {
      runs = value.size() < 2 || std::string_view("0fF").find(value[1]) == std::string_view::npos;
    }
  }
  return runs;
}

// The framework disables a test by the first word of its suite's name or its own.
bool IsDisabled(std::string_view name) {
  return name.starts_with("DISABLED_") || name.find("/DISABLED_") != std::string_view::npos;
}

// The tests that the arguments select, as "Suite.Name", read from the program's own listing, which
// names the disabled ones too. None if it cannot be read.
std::optional<std::vector<std::string>> SelectedTests(const std::string& self, int argc,
                                                      char** argv) {
  std::vector<std::string> args{self, "--gtest_list_tests"};
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (IsFilter(arg)) args.emplace_back(arg);
  }
  const bool runsDisabled = RunsDisabled(argc, argv);
  std::vector<std::string> names;
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return std::nullopt;
  const pid_t child = Spawn(args, pipe_ends[1]);
  close(pipe_ends[1]);
  FILE* listing = fdopen(pipe_ends[0], "r");
  std::string suite;
  char line[4096];
  while (listing && fgets(line, sizeof line, listing)) {
    std::string_view text = line;
    text = text.substr(0, text.find_first_of("#\n"));
    while (text.ends_with(' ')) text.remove_suffix(1);
    if (text.empty()) continue;
    if (text.starts_with("  ")) {
      const std::string_view test = text.substr(2);
      if (runsDisabled || !(IsDisabled(suite) || IsDisabled(test))) {
        names.push_back(suite + std::string(test));
      }
    } else {
      suite = text;  // "Suite." as it is listed.
    }
  }
  if (listing) fclose(listing);
  if (child < 0 || !Succeeded(child)) return std::nullopt;
  return names;
}

// Runs one test in a child process with the same arguments but for the filter.
bool PassesAlone(const std::string& self, const std::string& test, int argc, char** argv) {
  std::vector<std::string> args{self, std::string(kFilterFlag) + test};
  for (int i = 1; i < argc; ++i) {
    if (!IsFilter(argv[i])) args.emplace_back(argv[i]);
  }
  const pid_t child = Spawn(std::move(args), -1);
  return child >= 0 && Succeeded(child);
}

int RunEachAlone(int argc, char** argv) {
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return 1;
  const std::string program(self, static_cast<size_t>(length));
  const std::optional<std::vector<std::string>> tests = SelectedTests(program, argc, argv);
  if (!tests) {
    std::cout << "The tests could not be listed.\n";
    return 1;
  }
  std::vector<std::string> failed;
  for (const std::string& test : *tests) {
    if (!PassesAlone(program, test, argc, argv)) failed.push_back(test);
  }
  std::cout << "\nEach test ran in a process of its own.\n";
  for (const std::string& test : failed) std::cout << "[  FAILED  ] " << test << "\n";
  std::cout << tests->size() - failed.size() << " passed, " << failed.size() << " failed\n";
  return failed.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (!RunsHere(argc, argv)) return RunEachAlone(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FailOnFaults);
  return RUN_ALL_TESTS();
}
