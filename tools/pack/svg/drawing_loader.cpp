/*
 * Builds a finished drawing by reading its file, filling in includes and the skeleton, laying
 * house styles beneath, and running the edits in their order. Read and Include call each other
 * through ReadWithHouseStyle, so an included file is finished before it is placed. The trail of
 * names passed down stops files that include themselves. Parsed files are shared between threads
 * under one mutex, and every caller works on its own copy of a drawing.
 */
#include "pack/svg/drawing_loader.h"

#include <algorithm>

#include "pack/common/files.h"
#include "pack/common/text.h"
#include "pack/svg/drawing_edits.h"
#include "pack/svg/vocabulary.h"

namespace kivo {
namespace {

constexpr char kHouseFile[] = "_house.svg";

// Reads outside the lock, so that files are parsed side by side.
template <class Value, class Reader>
const Value& Remembered(std::map<std::string, Value>& values, std::mutex& mutex,
                        const SourceFile& source, Reader read) {
  // Two threads may both read the same file; the first result to arrive stays and both get it. The
  // references remain good because a map does not move its entries and none is erased here. If
  // reading throws, nothing is remembered.
  std::unique_lock lock(mutex);
  if (const auto found = values.find(source.name); found != values.end()) return found->second;
  lock.unlock();
  Value value = read(source.file);
  lock.lock();
  return values.emplace(source.name, std::move(value)).first->second;
}

void DressSkeleton(Drawing skeleton, Drawing& drawing) {
  drawing.Inherit(skeleton);
  SvgElement& root = drawing.root;
  // Merging takes only attributes that the drawing lacks, so its own win.
  root.attributes.merge(skeleton.root.attributes);
  // The skeleton's children come first and are thus drawn beneath the drawing's own.
  root.children.insert(root.children.begin(), skeleton.root.children.begin(),
                       skeleton.root.children.end());
  root.patches.insert(root.patches.begin(), skeleton.root.patches.begin(),
                      skeleton.root.patches.end());
}

}  // namespace

Drawing DrawingLoader::Load(const SourceFile& source) const {
  Drawing drawing = ReadWithHouseStyle(source, {});
  CheckDrawing(drawing);
  return drawing;
}

const Yaml& DrawingLoader::YamlBeside(const SourceFile& source) const {
  // Static, so that the returned reference outlives the call.
  static const Yaml kNone;
  const SourceFile* file = sources_.Find(source.Stem() + ".yaml");
  return file ? Remembered(yamls_, mutex_, *file, &Yaml::Load) : kNone;
}

// The trail is taken by value, so it names only the files around this one. Two neighbours may
// include the same file.
Drawing DrawingLoader::Read(const SourceFile& source, Trail trail) const {
  trail.push_back(source.name);
  Drawing drawing = Parsed(source);
  if (const Yaml* nodes = YamlBeside(source).Find("nodes")) drawing.root.patches.push_back(*nodes);

  // This must precede the walk, which would otherwise take the root's `include` for an ordinary
  // one.
  const SourceFile* skeleton =
      drawing.root.Has("include") ? &TakeIncluded(drawing.root, source, trail) : nullptr;
  // Collected apart, because the walk runs through the very definitions that these would join.
  Drawing gains;
  drawing.Walk([&](SvgElement& element) {
    if (element.Has("include")) Include(element, source, trail, gains);
  });
  drawing.Inherit(gains);
  if (skeleton) DressSkeleton(Read(*skeleton, trail), drawing);
  return drawing;
}

Drawing DrawingLoader::ReadWithHouseStyle(const SourceFile& source, const Trail& trail) const {
  Drawing drawing = Read(source, trail);
  std::vector<std::filesystem::path> folders{source.Folder()};
  while (!folders.back().empty()) folders.push_back(folders.back().parent_path());
  // For a file in a/b the order is a/b, a, the top folder, then `common`. Inherit lets the earlier
  // win, so the nearest house file is strongest.
  folders.emplace_back("common");
  for (const std::filesystem::path& folder : folders) {
    if (const SourceFile* house = sources_.Find(folder / kHouseFile))
      drawing.Inherit(Parsed(*house));
  }
  // Copies must exist before additions look for nodes in them, and both steps settle which
  // definitions are still in use.
  ExpandMarkedUses(drawing);
  ApplyIntos(drawing.root);
  DropUnusedDefinitions(drawing);
  drawing.ResolveColours();
  return drawing;
}

void DrawingLoader::Include(SvgElement& place, const SourceFile& source, const Trail& trail,
                            Drawing& gains) const {
  if (place.tag != "g") place.Fail("only a <g> can include a drawing");
  const SourceFile& file = TakeIncluded(place, source, trail);
  Drawing part = ReadWithHouseStyle(file, trail);
  // The prefix depends only on the file, so including it twice gives the same ids, and its
  // definitions are kept once.
  part.PrefixIds("i" + Fingerprint(file.name) + "-");
  part.palette = {};  // Its colours are resolved, and must not displace those of the includer.
  gains.Inherit(part);

  // What the file says of its root node goes for the node that it becomes here.
  std::erase_if(part.root.attributes, [&](const auto& attribute) {
    const auto& [name, value] = attribute;
    if (place.Has("node") && IsNodeAttribute(name) && value != "sprite") {
      // emplace leaves alone what the including place says itself.
      place.attributes.emplace(name, value);
    }
    // An attribute on the inner root would beat the one it inherits from the place, so it yields
    // to it. Position, transform and class may stand on both.
    return IsNodeAttribute(name) ||
           (place.Has(name) && name != "at" && name != "transform" && name != "class");
  });
  place.children.insert(place.children.begin(), std::move(part.root));
}

const SourceFile& DrawingLoader::TakeIncluded(SvgElement& place, const SourceFile& from,
                                              const Trail& trail) const {
  std::filesystem::path name = place.Take("include");
  name.replace_extension(".svg");
  // Looks beside the including file first, then from the top: `../b` in icons/a.svg finds b.svg.
  const SourceFile* file = sources_.Find((from.Folder() / name).lexically_normal());
  if (!file) file = sources_.Find(name);
  if (!file) place.Fail("there is no drawing '" + name.string() + "' to include");
  if (std::ranges::count(trail, file->name) > 0) place.Fail("'" + file->name + "' includes itself");
  return *file;
}

const Drawing& DrawingLoader::Parsed(const SourceFile& source) const {
  return Remembered(parsed_, mutex_, source, &Drawing::Load);
}

}  // namespace kivo
