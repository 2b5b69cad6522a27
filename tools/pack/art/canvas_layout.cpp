/*
 * Works out the rects of canvas nodes and expresses them as anchors, pivot, position and size.
 * LayOutCanvasNodes goes down the tree and sets each rect in the drawing's coordinates, where y
 * points down, taking either the parent's room or the measure of the node's own content.
 * RectFields reads the rects of a node and its parent and turns them y up, so the layout has to
 * run first.
 */
#include "pack/art/canvas_layout.h"

#include <glm/common.hpp>

namespace kivo {
namespace {

// Fractions of the parent's rect, y up.
const std::map<std::string, Extent> kAnchors = {
    {"center", {{.5, .5}, {.5, .5}}},     {"cover", {{.5, .5}, {.5, .5}}},
    {"left", {{0, .5}, {0, .5}}},         {"right", {{1, .5}, {1, .5}}},
    {"top", {{.5, 1}, {.5, 1}}},          {"bottom", {{.5, 0}, {.5, 0}}},
    {"top-left", {{0, 1}, {0, 1}}},       {"top-right", {{1, 1}, {1, 1}}},
    {"bottom-left", {{0, 0}, {0, 0}}},    {"bottom-right", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},        {"stretch-x", {{0, .5}, {1, .5}}},
    {"stretch-y", {{.5, 0}, {.5, 1}}},    {"stretch-top", {{0, 1}, {1, 1}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}}, {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

// Room for one line of text whose author gave no box: generous, as nothing is measured here.
Extent TextBox(const ArtNode& node) {
  const double size = node.marks.Number("font-size", kDefaultFontSize);
  // At least eight characters are allowed for: "Play" at size 20 gets a width of 160. With the
  // anchor "middle" at x 100 it reaches from 20 to 180, and its height is twice the font size.
  const double width = size * std::max<double>(node.text.size(), 8);
  const std::string anchor = node.marks.Get("text-anchor");
  const double left = node.marks.Number("x", 0) - (anchor == "middle" ? width / 2
                                                   : anchor == "end"  ? width
                                                                      : 0);
  const double middle = node.marks.Number("y", 0) - kBaselineDrop * size;
  return node.frame(Extent{{left, middle - size}, {left + width, middle + size}});
}

Extent OwnBox(const ArtNode& node) {
  if (const Extent given = node.GivenBox(); !given.IsEmpty()) return given;
  return node.marks.tag == "text" ? TextBox(node) : node.sprite_box;
}

// A node with a box, text or picture of its own never fills its parent, not even with the anchor
// "stretch". Without an anchor, any mark that places the node rules it out as well.
bool FillsParent(const ArtNode& node) {
  const SvgElement& marks = node.marks;
  const bool is_placed = marks.Has("at") || marks.Has("transform") || marks.Has("pivot");
  return node.is_ui && OwnBox(node).IsEmpty() &&
         (marks.Has("anchor") ? marks.Get("anchor") == "stretch" : !is_placed);
}

Extent Measure(const ArtNode& node) {
  if (!node.is_ui) return node.Outline();
  Extent box = OwnBox(node);
  if (!box.IsEmpty()) return box;
  for (const ArtNode& child : node.children) box.Add(Measure(child));
  return box;
}

// `room` is the rect of the parent; empty when that is no canvas node.
void Place(ArtNode& node, const Extent& room) {
  if (node.is_ui) {
    // The rect must be set before the children are placed, since it is the room they may fill.
    node.rect = FillsParent(node) && !room.IsEmpty() ? room : Measure(node);
    if (node.rect.IsEmpty()) node.rect = {node.pivot, node.pivot};
    if (!node.marks.Has("pivot")) node.pivot = node.rect.Centre();
    if (node.sprite) node.sprite_box = node.rect;
  } else if (node.marks.Has("anchor") && room.IsEmpty()) {
    node.marks.Fail("'anchor' belongs on a canvas");
  }
  for (ArtNode& child : node.children) Place(child, node.rect);
}

Extent AnchorsOf(const ArtNode& node) {
  const auto found =
      kAnchors.find(node.marks.Get("anchor", FillsParent(node) ? "stretch" : "center"));
  if (found == kAnchors.end()) node.marks.Fail("unknown anchor '" + node.marks.Get("anchor") + "'");
  return found->second;
}

// Negating y swaps the edges: a box from y 10 to 30 becomes one from -30 to -10.
Extent YUp(const Extent& box) { return {{box.min.x, -box.max.y}, {box.max.x, -box.min.y}}; }

}  // namespace

void LayOutCanvasNodes(ArtNode& root) {
  if (root.is_ui && root.sprite && root.GivenBox().IsEmpty()) {
    root.marks.Fail("a panel's root has no picture: mark its shapes as nodes, or give it a 'box'");
  }
  Place(root, root.is_ui ? kDesignScreen : Extent());
}

ArtJson RectFields(const ArtNode& node, const ArtNode* parent) {
  const Extent rect = YUp(node.is_ui ? node.rect : Extent{node.pivot, node.pivot});
  const glm::dvec2 size = rect.Size();
  const glm::dvec2 point = Upright(node.pivot, 1);
  // A side without length has no fraction to give, so the pivot falls to the middle instead of
  // dividing by zero.
  const glm::dvec2 pivot{size.x > 0 ? (point.x - rect.min.x) / size.x : .5,
                         size.y > 0 ? (point.y - rect.min.y) / size.y : .5};

  Extent anchors = AnchorsOf(node);
  glm::dvec2 position{0};
  glm::dvec2 delta = size;
  if (parent && !parent->is_ui) {
    // A parent in the world has no rect to anchor to, so the node's own anchor is passed over and
    // its position is the distance between the pivots.
    anchors = kAnchors.at("center");
    position = Upright(node.pivot - parent->pivot);
  } else if (parent || FillsParent(node) || node.marks.Has("anchor")) {
    const Extent room = YUp(parent ? parent->rect : kDesignScreen);
    // Position and size are relative to the anchors. In a room 400 wide, a "stretch-x" node from
    // 20 to 380 has its pivot at 200, which gives position 0 and size 360 - 400 = -40, or 20 less
    // on each side.
    position = point - (room.min + glm::mix(anchors.min, anchors.max, pivot) * room.Size());
    delta -= anchors.Size() * room.Size();
  }
  return {{"anchorMin", JsonPair(anchors.min)},
          {"anchorMax", JsonPair(anchors.max)},
          {"pivot", JsonPair(pivot)},
          {"position", JsonPair(position)},
          {"size", JsonPair(delta)}};
}

}  // namespace kivo
