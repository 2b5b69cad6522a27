#include "pack/pack.h"

#include "app/game_setup.h"
#include "pack/art/compile_art.h"
#include "pack/rows/compile_rows.h"
#include "pack/sound/compile_sounds.h"

namespace kivo {
namespace {

// A new compiler may know other components and kinds, so it has to look at everything again.
std::string CompilerStamp() {
  const auto built = std::filesystem::last_write_time("/proc/self/exe");
  return std::to_string(built.time_since_epoch().count());
}

void Compile(PackContext& context) {
  const std::vector<DeclaredSound> sounds = CompileSounds(context);
  CompileFonts(context);

  // Each step needs the one before it whole, or it would report mistakes that are none.
  ArtGallery gallery;
  gallery.Read(WholeDrawings(context.sources), context.sources, context.cache, context.diagnostics);
  if (context.diagnostics.Failed()) return;
  gallery.Finish(context.diagnostics);
  if (context.diagnostics.Failed()) return;
  const CompiledArt art = WriteArt(gallery, context);
  if (context.diagnostics.Failed()) return;
  RegisterGameComponents();
  // Where a sprite's texture lies depends on what its thing does.
  const std::set<const SourceFile*> takenAlong = CompileRows(context, art, sounds);
  WriteSprites(gallery, takenAlong, context);
  ValidateTemplates(gallery, context);
}

}  // namespace

std::vector<std::string> PackContent(const PackOptions& options) {
  const SourceTree sources(options.roots);
  PackOutput output(options.output);
  const std::string stamp = sources.Stamp() + CompilerStamp();
  if (output.IsCurrent(stamp)) return {};

  const bool is_shared = !options.shared_cache.empty();
  BuildCache cache(is_shared ? options.shared_cache : options.output / ".cache");
  Diagnostics diagnostics;
  PackContext context{sources, cache, output, diagnostics};
  diagnostics.Guard({options.output.string()}, [&] { Compile(context); });

  if (diagnostics.Failed()) {
    output.Abandon();
  } else {
    output.Finish(stamp);
    if (!is_shared) cache.DropUnused();
  }
  return diagnostics.Messages();
}

}  // namespace kivo
