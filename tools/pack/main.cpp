/*
 * Reads the command line and either draws a contact sheet, if --preview names drawings, or
 * compiles the content folders. Mistakes found on the way and exceptions end up in one list, which
 * goes to standard error. The exit code is 0 only if that list is empty.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "pack/pack.h"
#include "pack/preview/preview.h"

namespace {

namespace fs = std::filesystem;

// The game's content, the test content, and the folder of any drawing that lies in neither.
std::vector<fs::path> RootsFor(const std::vector<fs::path>& drawings) {
  std::vector<fs::path> roots;
  const auto add = [&](const fs::path& folder) {
    // The relative path starts with ".." just when the folder lies outside the root: "art" or "."
    // is held, "../tests" is not. This keeps a folder from being listed twice.
    const auto holds = [&](const fs::path& root) {
      return *fs::relative(folder, root).begin() != "..";
    };
    if (fs::is_directory(folder) && std::ranges::none_of(roots, holds)) roots.push_back(folder);
  };
  add(fs::proximate(KIVO_SOURCE_DIR "/content"));
  add(fs::proximate(KIVO_SOURCE_DIR "/tests/content"));
  // Made absolute first, as a bare file name has no parent path.
  for (const fs::path& drawing : drawings) add(fs::absolute(drawing).parent_path());
  return roots;
}

}  // namespace

int main(int argc, char** argv) {
  kivo::PackOptions pack;
  kivo::PreviewOptions preview;

  CLI::App app("Compiles Kivo's content; see content/README.md.", "kivo-pack");
  app.add_option("folders", pack.roots, "Content folders; a later one lies over the earlier ones");
  app.add_option("-o,--output", pack.output, "The folder to compile into, or the preview's PNG")
      ->required();
  app.add_option("--cache", pack.shared_cache,
                 "A cache of rendered pictures and sounds that runs may share")
      ->envname("KIVO_PACK_CACHE");
  // The options below need this one, so the parser refuses them in a run that compiles.
  CLI::Option* previews =
      app.add_option("--preview", preview.files, "Only make a contact sheet of these drawings");
  app.add_flag("--guides", preview.guides, "Show colliders, rects and pivots")->needs(previews);
  app.add_flag("--all", preview.show_inactive, "Show inactive nodes too")->needs(previews);
  app.add_option("--zoom", preview.zoom, "1 is life size; by default the sheet is made to fit")
      ->check(CLI::Range(0.05, 8.0))
      ->needs(previews);
  // Returns from main by itself on a wrong option and after --help.
  CLI11_PARSE(app, argc, argv);

  std::vector<std::string> mistakes;
  try {
    if (!preview.files.empty()) {
      // Folders named on the command line replace the default ones instead of adding to them.
      preview.roots = pack.roots.empty() ? RootsFor(preview.files) : pack.roots;
      preview.output = pack.output;
      // Without a shared cache, previews use one in the build folder, since their output is a PNG
      // and not a folder that could hold it.
      preview.cache =
          pack.shared_cache.empty() ? KIVO_BINARY_DIR "/content/.cache" : pack.shared_cache;
      mistakes = kivo::WritePreview(preview);
    } else if (pack.roots.empty()) {
      mistakes = {"kivo-pack: name a content folder, or drawings to --preview"};
    } else {
      mistakes = kivo::PackContent(pack);
    }
  } catch (const std::exception& error) {
    mistakes = {error.what()};
  }
  for (const std::string& mistake : mistakes) std::cerr << mistake << '\n';
  return mistakes.empty() ? 0 : 1;
}
