/*
 * Reads a script into sittings, each a list of lines to be played later. ReadFile shows every line
 * but the headers first to OpenBlocks, which closes the blocks that end there, and then to
 * ReadStep, which obeys it at once or stores it. An include calls ReadFile again on the same
 * Script, so its lines land in the same list, in the place where they are included. Errors get the
 * place of the innermost line on their way out.
 */
#include "drive/script.h"

#include <fmt/format.h>

#include <fstream>

#include "drive/words.h"

namespace kivo {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxIncludeDepth = 16;

// A file being read, and how it came to be.
struct Source {
  fs::path file;
  std::vector<std::string> arguments;
  std::string includedFrom;
  int depth = 0;
};

// An error that already names its place.
class PlacedError : public ScriptError {
 public:
  using ScriptError::ScriptError;
};

std::vector<std::string> TakeRest(Words& words) {
  std::vector<std::string> rest;
  while (!words.AtEnd()) rest.push_back(words.Take("a word"));
  return rest;
}

// Replaces $1 to $9.
std::string Substitute(std::string_view line, const std::vector<std::string>& arguments) {
  std::string result;
  for (size_t i = 0; i < line.size(); ++i) {
    // A $ at the end or before anything but 1 to 9 stays as it is. Only one digit is read: with
    // "red" as the first argument, "$12" becomes "red2".
    if (line[i] != '$' || i + 1 == line.size() || line[i + 1] < '1' || line[i + 1] > '9') {
      result += line[i];
      continue;
    }
    const size_t index = line[++i] - '1';
    if (index >= arguments.size()) throw ScriptError(fmt::format("${} was not given", index + 1));
    result += arguments[index];
  }
  return result;
}

void ReadHeader(Words words, Script& script) {
  if (words.Accept("size")) {
    script.sizes = TakeRest(words);
  } else if (words.Accept("lang")) {
    script.languages = TakeRest(words);
  } else if (words.Accept("content")) {
    script.content = words.Take("the content's name");
  } else if (words.Accept("scene")) {
    script.scene = words.Take("the template");
  }
  // An unknown header takes none of the branches, so its word is still there at this check.
  words.RequireEnd();
}

void ReadFile(const Source& source, Script& script);

void ReadStep(const Source& source, const std::string& line, const std::string& place,
              Script& script) {
  if (Words(line).AtEnd()) return;
  const std::string step = Substitute(line, source.arguments);
  Words words(step);
  const fs::path folder = source.file.parent_path();
  // An include or a restart can add sittings and so move them in memory; the reference must not be
  // used after either.
  Sitting& sitting = script.sittings.back();

  if (words.Accept("include")) {
    // Stops a file that includes itself, directly or through others.
    if (source.depth == kMaxIncludeDepth) throw ScriptError("the includes never end");
    const fs::path file = folder / words.Take("the file");
    // The included file sees only the arguments given here, not those of the file around it.
    ReadFile({file, TakeRest(words), place, source.depth + 1}, script);
  } else if (words.Accept("save")) {
    // The save is copied before the game starts, so it cannot take effect between two steps.
    if (!sitting.lines.empty()) throw ScriptError("a save must come first, or after a restart");
    sitting.save = folder / words.Take("the save's folder");
    if (!fs::is_directory(sitting.save)) {
      throw ScriptError(fmt::format("{} is not a folder", sitting.save.string()));
    }
  } else if (words.Accept("restart")) {
    script.sittings.emplace_back();
  } else {
    sitting.lines.push_back({step, place});
    // A stored line is parsed when it is played, so its words are still unread and must not reach
    // the check below.
    return;
  }
  words.RequireEnd();
}

// The "unless" lines of one file whose blocks have not ended yet, innermost last.
class OpenBlocks {
 public:
  explicit OpenBlocks(Script& script) : script_(script) {}

  // To be called before the line is read: it ends the blocks that it is not indented under.
  void Meet(const std::string& line) {
    Words words(line);
    if (words.AtEnd()) return;
    const size_t indent = line.find_first_not_of(' ');
    EndFrom(indent);
    // The head is the index that this line is about to get, which holds only because Meet runs
    // before ReadStep stores it.
    if (words.Accept("unless")) open_.push_back({indent, script_.sittings.size(), Lines().size()});
  }

  void EndFrom(size_t indent) {
    for (; !open_.empty() && open_.back().indent >= indent; open_.pop_back()) {
      const Block& block = open_.back();
      // The head is an index into the lines of its own sitting and would mean another line in a
      // later one.
      if (block.sitting != script_.sittings.size()) throw ScriptError("a block cannot restart");
      // Counts what was stored after the head, included lines too: a head at 4 with 8 lines stored
      // gives 3.
      Lines()[block.head].blockSize = Lines().size() - block.head - 1;
    }
  }

 private:
  struct Block {
    size_t indent, sitting, head;
  };

  std::vector<ScriptLine>& Lines() { return script_.sittings.back().lines; }

  Script& script_;
  std::vector<Block> open_;
};

void ReadFile(const Source& source, Script& script) {
  std::ifstream stream(source.file);
  if (!stream || fs::is_directory(source.file)) {
    throw ScriptError(fmt::format("cannot read {}", source.file.string()));
  }
  OpenBlocks blocks(script);
  int number = 0;
  for (std::string line; std::getline(stream, line);) {
    std::string place = fmt::format("{}:{}", source.file.string(), ++number);
    if (source.depth > 0) place += fmt::format(" (from {})", source.includedFrom);
    try {
      if (!line.starts_with("#!")) {
        blocks.Meet(line);
        ReadStep(source, line, place, script);
      } else if (source.depth == 0) {
        // Headers of included files are passed over, so only the first file sets them.
        ReadHeader(Words(line.substr(2)), script);
      }
    } catch (const PlacedError&) {
      throw;
    } catch (const ScriptError& error) {
      throw PlacedError(fmt::format("{}: {}", place, error.what()));
    }
  }
  // No indent is less than 0, so this closes all blocks still open at the end of the file.
  blocks.EndFrom(0);
}

}  // namespace

Script ReadScript(const fs::path& file) {
  Script script;
  // ReadStep and OpenBlocks work on the last sitting, so there must be one before the first line.
  script.sittings.emplace_back();
  ReadFile({file}, script);
  return script;
}

}  // namespace kivo
