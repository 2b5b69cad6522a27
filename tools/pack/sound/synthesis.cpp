/*
 * Turns ABC scores and chains of sox effects into samples by running outside programs in a
 * temporary folder. Each request makes a Workshop of its own, lets the programs leave their files
 * in it, and reads the raw floats back before the folder is removed. Whatever goes wrong on the
 * way is thrown as a ContentError that points at the place in the sources which asked for the
 * sound.
 */
#include "pack/sound/synthesis.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <regex>

#include "pack/common/files.h"
#include "pack/common/text.h"
#include "pack/sound/midi_length.h"

namespace kivo {
namespace {

constexpr char kSoundFont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// Ends a recipe that forgot to give `synth` a length.
constexpr char kLongestRecipeSeconds[] = "60";

// A temporary folder in which to run the sound programs.
class Workshop {
 public:
  explicit Workshop(const SourceLocation& where) : where_(where) {
    // mkdtemp writes the final name over the X's, so the pattern must be a writable string.
    std::string pattern = std::filesystem::temp_directory_path() / "kivo-sound-XXXXXX";
    if (!mkdtemp(pattern.data())) throw ContentError(where, "cannot make a temporary folder");
    folder_ = pattern;
  }
  // A copy would remove the folder while the other one still worked in it.
  Workshop(const Workshop&) = delete;
  ~Workshop() {
    // With an error code remove_all reports trouble instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::string File(const char* name) const { return folder_ / name; }

  // Runs a program, without a shell, and answers what it printed. Throws if it fails.
  std::string Run(std::vector<std::string> command) const {
    // These pointers reach into the words of `command`, which is taken by value and outlives the
    // spawn. The list has to end in a null pointer.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::string log = File("log");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Sharing one descriptor keeps errors and output in a single log without one overwriting the
    // other. The actions run in this order, so standard output is the log by now.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = 0;
    const int error =
        posix_spawnp(&process, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) {
      throw ContentError(where_, "cannot run " + command[0] + ": " + std::strerror(error));
    }

    int status = 0;
    // Status is 0 only for a normal exit with code 0, so death by a signal counts as failure too.
    // The log is complete only after this wait.
    const bool succeeded = waitpid(process, &status, 0) == process && status == 0;
    const std::string printed = ReadBytes(log);
    if (!succeeded) {
      throw ContentError(where_, command[0] + " failed: " + printed.substr(0, printed.find('\n')));
    }
    return printed;
  }

  // Reads a file of raw floats, mixing its channels down to one.
  Samples ReadSamples(const char* name, size_t channels) const {
    const std::string bytes = ReadBytes(File(name));
    // Sixteen bytes of stereo make 16 / 4 / 2 = 2 samples; an incomplete one at the end is
    // dropped.
    Samples sound(bytes.size() / sizeof(float) / channels);
    for (size_t i = 0; i < sound.size() * channels; ++i) {
      float sample = 0;
      std::memcpy(&sample, &bytes[i * sizeof(float)], sizeof(float));
      // Channels are added up, not averaged: 0.25 on the left and 0.5 on the right give 0.75.
      sound[i / channels] += sample;
    }
    return sound;
  }

 private:
  SourceLocation where_;
  std::filesystem::path folder_;
};

// abc2midi goes on after a mistake, and only says so.
void RejectComplaints(const std::string& printed, const SourceLocation& start) {
  static const std::regex kComplaint(R"((?:Error|Warning) in line-char (\d+)-\d+ : ([^\n]*))");
  if (std::smatch match; std::regex_search(printed, match, kComplaint)) {
    throw ContentError({start.file, start.line + std::stoi(match[1]) - 1}, match[2]);
  }
}

}  // namespace

Performance PlayScore(const std::string& abc, const SourceLocation& start) {
  const Workshop shop(start);
  const std::string midi = shop.File("score.mid");
  WriteBytes(shop.File("score.abc"), abc);
  // Complaints come before the check for the MIDI file, so that a mistake is reported at its own
  // line.
  RejectComplaints(shop.Run({"abc2midi", shop.File("score.abc"), "-o", midi}), start);
  if (!std::filesystem::exists(midi)) throw ContentError(start, "this score holds no tune");
  // Without its sound font fluidsynth would quietly take another.
  if (!std::filesystem::exists(kSoundFont)) {
    throw ContentError(start, std::string(kSoundFont) + " is missing");
  }
  shop.Run({"fluidsynth", "-niq", "-f", "/dev/null", "-C", "0", "-R", "1", "-r",
            std::to_string(kSampleRate), "-T", "raw", "-O", "float", "-F", shop.File("sound"),
            kSoundFont, midi});
  // The length comes from the MIDI file and not from the sound, which also holds the ringing of
  // the last notes.
  return {shop.ReadSamples("sound", 2), SampleCount(MidiSeconds(ReadBytes(midi)))};
}

Samples RunRecipe(const std::string& effects, const SourceLocation& where) {
  const Workshop shop(where);
  // -R seeds the noise the same way every time.
  std::vector<std::string> command = {"sox", "-R", "-V1", "-r",  std::to_string(kSampleRate), "-c",
                                      "1",   "-n", "-t",  "f32", shop.File("sound")};
  // No shell sees these words, so quotes in a recipe do not hold words together.
  for (std::string& word : Words(effects, " \t\r\n")) command.push_back(std::move(word));
  // Standing last, this cuts whatever the recipe makes to 60 seconds, or 2,646,000 samples.
  command.insert(command.end(), {"trim", "0", kLongestRecipeSeconds});
  shop.Run(command);
  return shop.ReadSamples("sound", 1);
}

}  // namespace kivo
