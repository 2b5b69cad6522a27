/*
 * Walks a drawing depth first and splits it into a tree of nodes, rendering for each node the
 * unmarked shapes that belong to it. Visit decides whether an element is a shape, a plain group,
 * an exported sprite or a node; ReadNode gathers a node's markup through VisitChildren and
 * AddShape and hands it to Render. Frame, enclosing tags and inherited marks travel down by value,
 * while the draw order counter and the set of nodes with shapes are shared by the whole walk. The
 * artwork's path and source must be set before Read, as names and sprite paths derive from them.
 */
#include "pack/art/artwork_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/common.hpp>

#include "pack/common/text.h"

namespace kivo {
namespace {

// The marks and styles that a node takes over from the groups round it.
constexpr const char* kInherited[] = {"sortingLayer", "masking", "fill", "font-size",
                                      "text-anchor"};

// What holds at one place in the drawing.
struct Surroundings {
  SvgTransform frame;
  std::string opening;  // the tags of all enclosing groups
  std::string closing;
  std::string base;
  // Only the attributes are used. Visit overwrites them on the way down, so the nearest group
  // wins.
  SvgElement inherited;
};

// "ui/map/Map.svg" shares textures with its own folder, "hotel/food/cake.svg" with all of "hotel".
std::string AtlasOf(const SourceFile& source, bool is_ui) {
  // "ui/map/Map.svg" gives "ui-map" and "hotel/food/cake.svg" gives "hotel", or "hotel-food" if
  // its root is marked as ui. A file outside any folder goes to "top".
  const std::vector<std::string> folders = Words(source.Folder(), "/");
  if (folders.empty()) return "top";
  const bool of_panel = is_ui || folders.front() == "ui";
  return of_panel ? fmt::format("{}", fmt::join(folders, "-")) : folders.front();
}

class ArtworkReader {
 public:
  ArtworkReader(const Drawing& drawing, BuildCache& cache, Artwork& artwork)
      : drawing_(drawing), cache_(cache), artwork_(artwork) {}

  void Read() {
    const SvgElement& root = drawing_.root;
    atlas_ = AtlasOf(*artwork_.source, root.Get("kind") == "ui");
    ArtNode above;
    Visit(root, {.base = artwork_.path}, above, nullptr);
    artwork_.root = std::move(above.children.at(0));
    // A sheet holds nothing but exports: three exported looks make three sprites and three loose
    // ones. If the root had shapes of its own there would be four sprites, and the drawing would
    // get a template.
    const bool is_sheet = !artwork_.loose.empty() &&
                          artwork_.loose.size() == artwork_.sprites.size() &&
                          artwork_.root.children.empty();
    artwork_.has_template = !IsSingleSprite() && !is_sheet;
  }

 private:
  bool IsSingleSprite() const { return drawing_.root.Get("kind") == "sprite"; }

  // Adds the unmarked shapes of `element` to `shapes`, and its nodes to `owner`.
  void Visit(const SvgElement& element, Surroundings around, ArtNode& owner, std::string* shapes) {
    // A single sprite shows the nodes in it as they are at rest.
    const bool is_flattened = IsSingleSprite() && !element.Has("export");
    if (is_flattened && element.Get("active") == "false") return;
    // Null `shapes` occurs only for the root, which thus becomes a node whatever its marks are.
    const bool is_marked = (element.IsMarked() && !is_flattened) || !shapes;
    if (!is_marked && element.tag != "g") return AddShape(element, owner, *shapes);

    around.frame = around.frame * element.Transform();
    for (const char* name : kInherited) {
      if (element.Has(name)) around.inherited.attributes[name] = element.Get(name);
    }
    // An `order` holds for this element and what is inside it. With the counter at 3, a node with
    // order 10 and one child take 10 and 11, and the next sibling goes on at 3. Exports use up no
    // numbers either.
    const int order_outside = next_order_;
    if (element.Has("order")) next_order_ = static_cast<int>(element.Numbers("order", 1)[0]);

    if (!is_marked) {
      VisitChildren(element, around, owner, *shapes);
    } else if (element.Has("export")) {
      const ArtNode loose = ReadNode(element, around, owner);
      if (!loose.children.empty()) element.Fail("an exported sprite cannot hold nodes");
      if (!loose.sprite) element.Fail("there is nothing to export");
      artwork_.loose.push_back(loose.sprite);
    } else {
      owner.children.push_back(ReadNode(element, around, owner));
    }
    if (element.Has("order") || element.Has("export")) next_order_ = order_outside;
  }

  void VisitChildren(const SvgElement& group, Surroundings around, ArtNode& owner,
                     std::string& shapes) {
    // Only nodes below the included file's root get the new base. The owner has already stored its
    // own, so its `with` still resolves "./" against the outer file.
    if (group.is_file_root) around.base = JoinPath(artwork_.path, owner.path);
    const std::string opening = group.OpeningTag();
    // This copy serves nodes further down, which need the tags of all groups round them. The
    // caller's copy stays without this tag, so that a node's own group, already part of `shapes`,
    // is not opened twice in Render.
    around.opening += opening;
    around.closing += "</g>";
    // Groups without shapes are left out, so that moving a child does not redraw its parent.
    std::string inner;
    for (const SvgElement& child : group.children) Visit(child, around, owner, &inner);
    if (!inner.empty()) shapes += opening + inner + "</g>";
    if (IsSingleSprite()) return;
    // Added after the children were visited, so the patches of a nested group precede those of the
    // group round it and the outer ones are applied last.
    for (const Yaml& nodes : group.patches) owner.patches.push_back({nodes, around.base});
  }

  void AddShape(const SvgElement& shape, ArtNode& owner, std::string& shapes) {
    // The first direct shape fixes the node's place. If a child node comes before it, the child
    // takes 0 and this node 1; shapes that follow leave the number alone.
    if (drawn_.insert(&owner).second) owner.order = next_order_++;
    shapes += shape.Markup();
  }

  ArtNode ReadNode(const SvgElement& element, const Surroundings& around, const ArtNode& parent) {
    ArtNode node{.base = around.base,
                 .marks = {element.tag, "", element.attributes, {}, element.where},
                 .frame = around.frame,
                 .order = next_order_};
    // Inserting leaves existing keys alone, so the element's own marks beat the inherited ones.
    node.marks.attributes.insert(around.inherited.attributes.begin(),
                                 around.inherited.attributes.end());
    Name(node, &element == &drawing_.root, parent);
    node.is_ui = IsUi(element, parent);
    node.pivot = element.Has("pivot") ? node.PointMark("pivot") : node.frame.origin;

    std::string shapes;
    // A borrowed sprite has no shape that would advance the counter, so its number is used up
    // here, before the children are read.
    if (element.Has("sprite")) ++next_order_;
    if (element.tag == "g") {
      VisitChildren(element, around, node, shapes);
    } else if (element.tag == "text" && element.Has("node")) {
      // Text marked as a node is kept as a string and stays out of the picture. Other text is
      // drawn like any shape.
      node.text = element.InnerText();
      ++next_order_;
    } else {
      AddShape(element, node, shapes);
    }
    // The set goes by address, and a later local node may get the same one. Left in, the entry
    // would keep that node from taking its own order.
    drawn_.erase(&node);
    if (!shapes.empty()) Render(node, around.opening + shapes + around.closing);
    return node;
  }

  void Name(ArtNode& node, bool is_root, const ArtNode& parent) const {
    if (is_root) {
      node.name = node.marks.Get("node", std::filesystem::path(artwork_.path).filename().string());
      return;
    }
    const bool is_loose = node.marks.Has("export");
    node.name = node.marks.Get(is_loose ? "export" : "node");
    node.path = JoinPath(parent.path, node.name);
    // An exported name may contain slashes, as it is a sprite path rather than the name of a node.
    if (node.name.empty() || (!is_loose && node.name.find('/') != node.name.npos)) {
      node.marks.Fail("'" + node.name + "' cannot be a name");
    }
    // Siblings may share a name, but their sprites may not.
    const auto twins = std::ranges::count(parent.children, node.name, &ArtNode::name);
    // The second "leaf" under a parent gets the path "leaf~2", the third "leaf~3". Exports are not
    // counted; equal paths among them are reported when the gallery collects the sprites.
    if (twins > 0 && !is_loose) node.path += fmt::format("~{}", twins + 1);
  }

  static bool IsUi(const SvgElement& element, const ArtNode& parent) {
    const std::string kind = element.Get("kind");
    if (!kind.empty() && kind != "ui" && kind != "world" && kind != "sprite") {
      element.Fail("'kind' is ui, world or sprite");
    }
    return kind.empty() ? parent.is_ui : kind == "ui";
  }

  void Render(ArtNode& node, const std::string& shapes) {
    if (node.marks.Has("sprite")) node.marks.Fail("a node with 'sprite' cannot have shapes too");
    const Extent box = node.GivenBox();
    // The origin is moved to (0, 0) before rendering. A box from (10, 20) to (40.4, 60) gives a
    // frame of 30 by 40 pixels; without a box the picture's own area becomes the frame.
    const glm::dvec2 origin = box.IsEmpty() ? node.pivot : box.min;
    std::optional<PixelArea> frame;
    if (!box.IsEmpty()) {
      const glm::ivec2 size = glm::round(box.Size());
      frame = {0, 0, size.x, size.y};
    }
    const std::string markup =
        fmt::format("{}<g transform=\"translate({} {})\">{}</g>", drawing_.PreambleFor(shapes),
                    -origin.x, -origin.y, shapes);

    ArtSprite sprite{.atlas = atlas_, .where = node.marks.where};
    // A leading slash makes the name a full sprite path; otherwise it is put under the drawing's
    // path.
    sprite.path =
        node.name.starts_with('/') ? node.name.substr(1) : JoinPath(artwork_.path, node.path);
    try {
      sprite.picture = RenderPicture(markup, frame, cache_);
    } catch (const std::runtime_error& error) {
      node.marks.Fail(error.what());
    }
    // Shapes that leave no pixels give the node no sprite. For an export, Visit turns that into an
    // error.
    if (sprite.picture.area.IsEmpty()) return;

    sprite.frame = frame.value_or(sprite.picture.area).ToExtent();
    const bool is_centred = node.is_ui && !node.marks.Has("pivot");
    // The same rule as in the canvas layout, where a node without a `pivot` mark turns about the
    // centre of its rect.
    sprite.pivot = is_centred ? sprite.frame.Centre() : node.pivot - origin;
    node.sprite_box = sprite.frame.Moved(origin);
    node.sprite = artwork_.sprites.emplace_back(std::make_shared<ArtSprite>(std::move(sprite)));
  }

  const Drawing& drawing_;
  BuildCache& cache_;
  Artwork& artwork_;
  std::string atlas_;
  int next_order_ = 0;
  std::set<const ArtNode*> drawn_;  // the nodes being read that have a shape by now
};

}  // namespace

Artwork ReadArtwork(const SourceFile& source, const DrawingLoader& loader, BuildCache& cache) {
  const Drawing drawing = loader.Load(source);
  // The artwork keeps a pointer to `source`, which must therefore outlive it.
  Artwork artwork{.source = &source, .yaml = loader.YamlBeside(source), .palette = drawing.palette};
  const Yaml* path = artwork.yaml.Find("path");
  artwork.path = path ? path->Text() : source.Stem();
  ArtworkReader(drawing, cache, artwork).Read();
  return artwork;
}

}  // namespace kivo
