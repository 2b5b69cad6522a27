#include "pack/art/compile_art.h"

#include <fmt/format.h>

#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "pack/art/node_fields.h"
#include "pack/common/files.h"
#include "pack/common/parallel.h"
#include "pack/common/text.h"
#include "pack/image/atlas.h"

namespace kivo {
namespace {

std::string TemplateFile(const Artwork& artwork) { return artwork.path + ".template"; }

// "#rrggbbaa" of a premultiplied 0xAARRGGBB.
std::string StraightColour(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  const auto channel = [&](int shift) {
    const uint32_t value = pixel >> shift & 0xff;
    return alpha == 0 ? 0 : (value * 255 + alpha / 2) / alpha;
  };
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", channel(16), channel(8), channel(0), alpha);
}

ArtJson IndexEntry(const ArtSprite& sprite, const AtlasBuilder::Place& place) {
  const Picture& picture = sprite.picture;
  // A clear rim from the page's padding keeps the edges smooth when the sprite is turned.
  const int rim = place.has_clear_rim ? 1 : 0;
  const PixelArea area = picture.area.Grown(rim);
  const glm::dvec2 bottom_left{sprite.frame.min.x, sprite.frame.max.y};
  ArtJson entry = {
      {"texture", place.texture},
      {"rect", {place.x - rim, place.y - rim, area.width, area.height}},
      {"size", JsonPair(sprite.frame.Size())},
      {"offset", JsonPair(Upright(glm::dvec2(area.x, area.y + area.height) - bottom_left, 1))},
      {"pivot", JsonPair(Upright(sprite.pivot - bottom_left, 1))},
      {"opaque", picture.opaque}};
  // The rim is not of that colour.
  if (picture.flat) entry["fill"] = {{"color", StraightColour(*picture.flat)}, {"inset", rim}};
  for (const auto& [part, opaque, plain, x, y] : place.squeezed) {
    // A plain piece is drawn from the middle of its one column.
    entry["pieces"].push_back({part.x, part.y, part.width, part.height, opaque,
                               ArtJson::array({plain ? x + 0.5 : x, y}), plain ? 0 : 1});
  }
  if (!place.squeezed.empty()) return entry;
  for (const auto& [part, opaque] : picture.pieces) {
    entry["pieces"].push_back(
        {place.x + part.x, place.y + part.y, part.width, part.height, opaque});
  }
  return entry;
}

// `posture` is what the rotations and scales of the nodes above do to this one.
void NoteNodes(const ArtNode& node, const SvgTransform& posture, const ArtNode& root,
               Thing& thing) {
  Thing::NodeFacts& facts = thing.nodes[node.path];
  facts.position = Upright(posture(node.pivot) - root.pivot);
  if (const auto all = node.fields.find("components"); all != node.fields.end()) {
    for (const auto& component : all->items()) facts.components.insert(component.key());
  }
  for (const ArtNode& child : node.children)
    NoteNodes(child, posture * child.Posture(), root, thing);
}

Thing ThingOf(const Artwork& artwork) {
  Thing thing{.source = artwork.source, .path = artwork.path, .yaml = artwork.yaml};
  thing.size = artwork.root.Outline().Size() / kArtPixelsPerUnit;
  if (artwork.has_template) NoteNodes(artwork.root, {}, artwork.root, thing);
  return thing;
}

// "/children/2/components/sprite/color" reads "sprite/color".
std::string FieldName(const std::string& pointer) {
  const std::string lead = "/components/";
  const size_t at = pointer.find(lead);
  return pointer.substr(at == pointer.npos ? pointer.rfind('/') + 1 : at + lead.size());
}

// The sprites that a node and those inside it show, borrowed ones included.
void AddShown(const ArtNode& node, std::set<const ArtSprite*>& shown) {
  if (node.sprite) shown.insert(node.sprite.get());
  for (const ArtNode& child : node.children) AddShown(child, shown);
}

// The sprites that go with what characters take along: those of its drawings, and every look of
// a sheet that it borrows one from, since code puts the sheet's other looks on it in play.
std::set<const ArtSprite*> TakenAlongSprites(const ArtGallery& gallery,
                                             const std::set<const SourceFile*>& takenAlong) {
  std::map<const ArtSprite*, const Artwork*> sheetOf;
  for (const Artwork& artwork : gallery.artworks) {
    if (artwork.has_template) continue;
    for (const auto& sprite : artwork.sprites) sheetOf[sprite.get()] = &artwork;
  }
  std::set<const ArtSprite*> shown;
  for (const Artwork& artwork : gallery.artworks) {
    if (!takenAlong.contains(artwork.source)) continue;
    for (const auto& sprite : artwork.sprites) shown.insert(sprite.get());
    AddShown(artwork.root, shown);
  }
  std::set<const ArtSprite*> along = shown;
  for (const ArtSprite* sprite : shown) {
    const auto sheet = sheetOf.find(sprite);
    if (sheet == sheetOf.end()) continue;
    for (const auto& look : sheet->second->sprites) along.insert(look.get());
  }
  return along;
}

// By sprite path. What characters take along from a location lies on pages of its own, apart from
// the room's furnishings, so that a thing carried elsewhere brings little texture with it.
std::map<std::string, std::string> AtlasGroups(const ArtGallery& gallery,
                                               const std::set<const SourceFile*>& takenAlong) {
  std::set<std::string> ofLocations;
  for (const Artwork& artwork : gallery.artworks) {
    if (!artwork.yaml.Find("location")) continue;
    for (const auto& sprite : artwork.sprites) ofLocations.insert(sprite->atlas);
  }
  const std::set<const ArtSprite*> along = TakenAlongSprites(gallery, takenAlong);
  std::map<std::string, std::string> groups;
  for (const auto& [path, sprite] : gallery.sprites) {
    const bool apart = along.contains(sprite.get()) && ofLocations.contains(sprite->atlas);
    groups[path] = apart ? sprite->atlas + "-carried" : sprite->atlas;
  }
  return groups;
}

}  // namespace

CompiledArt WriteArt(const ArtGallery& gallery, const PackContext& context) {
  CompiledArt art;
  for (const auto& [path, sprite] : gallery.sprites) art.sprites.insert(path);
  art.things.resize(gallery.artworks.size());
  ParallelFor(art.things.size(), [&](size_t index) {
    const Artwork& artwork = gallery.artworks[index];
    art.things[index] = ThingOf(artwork);
    if (!artwork.has_template) return;
    context.diagnostics.Guard(artwork.source->Where(), [&] {
      context.output.Write(TemplateFile(artwork), TemplateJson(artwork.root).dump() + "\n");
    });
  });
  return art;
}

void WriteSprites(const ArtGallery& gallery, const std::set<const SourceFile*>& takenAlong,
                  const PackContext& context) {
  const std::map<std::string, std::string> groups = AtlasGroups(gallery, takenAlong);
  AtlasBuilder atlas;
  for (const auto& [path, sprite] : gallery.sprites) atlas.Add(groups.at(path), sprite->picture);
  atlas.Write(context);

  // A sprite a line, so that the index can be searched.
  std::string index;
  for (const auto& [path, sprite] : gallery.sprites) {
    index += (index.empty() ? "\n" : ",\n") + ArtJson(path).dump() + ":" +
             IndexEntry(*sprite, atlas.PlaceOf(groups.at(path), sprite->picture)).dump();
  }
  context.output.Write("sprites.index", "{" + index + "\n}\n");
}

void ValidateTemplates(const ArtGallery& gallery, const PackContext& context) {
  Resources::SetFolder(context.output.Folder());
  for (const Artwork& artwork : gallery.artworks) {
    if (!artwork.has_template) continue;
    context.diagnostics.Guard(artwork.source->Where(), [&] {
      try {
        Template::Validate(artwork.path,
                           ReadBytes(context.output.Folder() / TemplateFile(artwork)));
      } catch (const FieldError& error) {
        throw ContentError(OriginOf(artwork.root, error.pointer),
                           FieldName(error.pointer) + ": " + error.reason);
      }
    });
  }
}

void CompileFonts(const PackContext& context) {
  for (const SourceFile* source : context.sources.WithSuffix(".font")) {
    const std::string list = ReadBytes(source->file);
    const auto exists = [](const std::string& file) { return std::filesystem::exists(file); };
    if (std::ranges::none_of(Words(list, "\r\n"), exists)) {
      context.diagnostics.Report(source->Where(), "none of these font files is installed");
    }
    context.output.Write(source->name, list);
  }
}

}  // namespace kivo
