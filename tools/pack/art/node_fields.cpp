/*
 * Turns an artwork's node tree into the JSON fields and components of a template. FillNodeFields
 * sends the same nodes through a fixed series of passes: pivots and borrowed sprites, canvas
 * layout, fields read from the drawing, field patches, then defaults for drawing order, hits and
 * colliders. TemplateJson nests the finished fields under "children", and OriginOf follows a
 * pointer through that same nesting back to a place in the source.
 */
#include "pack/art/node_fields.h"

#include "pack/art/canvas_layout.h"
#include "pack/art/colliders.h"
#include "pack/art/field_patches.h"
#include "pack/common/text.h"

namespace kivo {
namespace {

// The components that have a place in the drawing order.
constexpr const char* kOrdered[] = {"sprite", "label", "line", "group", "armature", "particles"};
constexpr const char* kTouchable[] = {"button", "toggle", "scroll"};

// With an empty path the node keeps the sprite it has. A borrowed frame is shifted so that the two
// pivots meet: a sprite pivot of (10, 10) on a node pivot of (50, 30) moves it by (40, 20).
void BorrowSprite(ArtNode& node, const ArtSprites& sprites) {
  const std::string path = FullPath(node.marks.Get("sprite"), node.base);
  if (path.empty()) return;
  const auto found = sprites.find(path);
  if (found == sprites.end()) node.marks.Fail("there is no sprite '" + path + "'");
  node.sprite = found->second;
  node.sprite_box = node.sprite->frame.Moved(node.pivot - node.sprite->pivot);
}

// Live text in the world stands at the middle of its line, where SVG text stands on the baseline.
void PlaceLabel(ArtNode& node) {
  if (node.marks.tag != "text" || node.is_ui || node.marks.Has("pivot")) return;
  const SvgElement& marks = node.marks;
  node.pivot = node.frame(glm::dvec2(
      marks.Number("x", 0),
      marks.Number("y", 0) - kBaselineDrop * marks.Number("font-size", kDefaultFontSize)));
}

void AddTransform(ArtNode& node, const ArtNode* parent) {
  const SvgElement& marks = node.marks;
  // Whether the space round the node is a canvas; a root counts as standing in its own kind. Where
  // the node and that space differ, the scale converts between units and pixels, and a UI node in
  // the world also gets a canvas.
  const bool on_canvas = parent ? parent->is_ui : node.is_ui;
  // A rect places its node itself.
  ArtJson position =
      JsonPair(parent && !on_canvas ? Upright(node.pivot - parent->pivot) : glm::dvec2(0));
  position.push_back(marks.Number("z", 0));
  node.fields["position"] = position;
  if (on_canvas || node.is_ui) node.fields["components"]["rect"] = RectFields(node, parent);
  if (node.is_ui && !on_canvas) node.fields["components"]["canvas"] = ArtJson::object();

  glm::dvec2 scale(1);
  // A single number serves both axes: "2" gives (2, 2), "2 3" gives (2, 3).
  if (marks.Has("scale")) scale = {marks.Numbers("scale").front(), marks.Numbers("scale").back()};
  if (node.is_ui != on_canvas) scale *= on_canvas ? kArtPixelsPerUnit : 1 / kArtPixelsPerUnit;
  if (scale != glm::dvec2(1)) node.fields["scale"] = JsonPair(scale);
  if (marks.Has("rotation")) node.fields["rotation"] = marks.Number("rotation", 0);
}

void AddIdentity(ArtNode& node) {
  const SvgElement& marks = node.marks;
  node.fields["name"] = node.name;
  for (const char* name : {"tag", "layer"}) {
    if (marks.Has(name)) node.fields[name] = marks.Get(name);
  }
  // Only "false" leaves a field behind; a missing attribute counts as "true".
  const std::string active = marks.Get("active", "true");
  if (active != "true" && active != "false") marks.Fail("'active' is true or false");
  if (active == "false") node.fields["active"] = false;
}

void AddPicture(ArtNode& node) {
  const SvgElement& marks = node.marks;
  if (marks.Has("as") && (marks.Get("as") != "mask" || node.is_ui || !node.sprite)) {
    marks.Fail("'as' takes mask, on a world node with shapes");
  }
  // A node with the attribute but no sprite still gets the component, just without a "sprite" key.
  if (!node.sprite && !marks.Has("sprite")) return;
  const char* name = node.is_ui ? "image" : marks.Has("as") ? "mask" : "sprite";
  ArtJson& component = node.fields["components"][name] = ArtJson::object();
  if (node.sprite) component["sprite"] = node.sprite->path;
}

void AddText(ArtNode& node, const SvgPalette& palette) {
  const SvgElement& marks = node.marks;
  if (marks.tag != "text") return;
  const std::string anchor = marks.Get("text-anchor");
  node.fields["components"][node.is_ui ? "text" : "label"] = {
      {"text", node.text},
      {"size", marks.Number("font-size", kDefaultFontSize)},
      {"color", EngineColour(marks.Get("fill", "ink"), palette)},
      {"align", anchor == "middle" ? "center"
                : anchor == "end"  ? "right"
                                   : "left"}};
}

void AddDrawnFields(ArtNode& node, const ArtNode* parent, const SvgPalette& palette) {
  AddIdentity(node);
  AddTransform(node, parent);
  AddPicture(node);
  AddText(node, palette);
  for (ArtNode& child : node.children) AddDrawnFields(child, &node, palette);
}

// The steps below fill in only what the author's own fields left open.

void AddDrawingOrder(ArtNode& node) {
  for (const std::string name : kOrdered) {
    if (!node.Component(name)) continue;
    ArtJson& component = node.fields["components"][name];
    // emplace leaves an existing key alone, so an order set earlier wins over the drawn one.
    component.emplace("order", node.order);
    if (node.marks.Has("sortingLayer"))
      component.emplace("sortingLayer", node.marks.Get("sortingLayer"));
    if (node.marks.Has("masking") && name == "sprite")
      component.emplace("masking", node.marks.Get("masking"));
  }
}

void AddCanvasHit(ArtNode& node) {
  if (!node.is_ui) return;
  // Without a "hit" attribute, only nodes with a touchable component take hits. A button without
  // an image therefore gets a hitArea, while a plain image gets "hit": false.
  const bool listens =
      std::ranges::any_of(kTouchable, [&](auto name) { return node.Component(name); });
  const bool hit = node.marks.Get("hit", listens ? "auto" : "none") != "none";
  ArtJson& components = node.fields["components"];
  if (node.Component("image")) {
    components["image"].emplace("hit", hit);
  } else if (hit) {
    components["hitArea"] = ArtJson::object();
  }
}

}  // namespace

void FillNodeFields(Artwork& artwork, const ArtSprites& sprites) {
  ArtNode& root = artwork.root;
  // The label's pivot must be settled first, as BorrowSprite places the sprite's box by it.
  root.Walk([&](ArtNode& node) {
    PlaceLabel(node);
    BorrowSprite(node, sprites);
  });
  LayOutCanvasNodes(root);
  AddDrawnFields(root, nullptr, artwork.palette);
  ApplyFieldPatches(artwork);
  // These come after the patches, so that they also see components and values added there.
  root.Walk(AddDrawingOrder);
  root.Walk(AddCanvasHit);
  AddColliders(root);
}

ArtJson TemplateJson(const ArtNode& node) {
  ArtJson json = node.fields;
  for (const ArtNode& child : node.children) json["children"].push_back(TemplateJson(child));
  return json;
}

SourceLocation OriginOf(const ArtNode& node, std::string_view pointer) {
  // For "/children/2/name" the steps are "children", "2" and "name". Cutting 8 + 1 characters and
  // two slashes leaves "/name" for child 2.
  const std::vector<std::string> steps = Words(pointer, "/");
  if (steps.size() >= 2 && steps[0] == "children") {
    return OriginOf(node.children.at(std::stoul(steps[1])),
                    pointer.substr(steps[0].size() + steps[1].size() + 2));
  }
  // Shortens the pointer step by step, so a value without a recorded origin takes that of the
  // nearest value round it: "/components/label/size", then "/components/label", then
  // "/components". A pointer that isn't empty must start with a slash.
  for (std::string at(pointer); !at.empty(); at.resize(at.rfind('/'))) {
    if (const auto found = node.origins.find(at); found != node.origins.end()) return found->second;
  }
  return node.marks.where;
}

}  // namespace kivo
