/*
 * Gives world nodes their collider components, placed relative to each node's pivot. AddColliders
 * walks the tree and picks the nodes, ColliderOf derives the shape from the word or the count of
 * numbers in `hit`, and Add merges it into the node's fields. If the walk settles nothing, the
 * root may get an automatic box.
 */
#include "pack/art/colliders.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace kivo {
namespace {

// The least that a small finger hits reliably, in pixels.
constexpr double kSmallestTouchArea = 90;

ArtJson BoxCollider(const ArtNode& node, const Extent& box, double least_side) {
  ArtJson numbers = JsonPair(Upright(box.Centre() - node.pivot));
  // Each side is widened by itself and about the same centre: with a least side of 90, a box of 40
  // by 200 becomes 90 by 200.
  for (const ArtJson& side : JsonPair(glm::max(box.Size(), least_side) / kArtPixelsPerUnit)) {
    numbers.push_back(side);
  }
  return {{"box", numbers}};
}

ArtJson ColliderOf(const ArtNode& node, const std::string& hit) {
  if (hit == "auto" || hit == "tight") {
    const Extent outline = node.Outline();
    return BoxCollider(node, outline.IsEmpty() ? Extent{node.pivot, node.pivot} : outline,
                       hit == "auto" ? kSmallestTouchArea : 0);
  }
  std::vector<double> n = node.marks.Numbers("hit");
  const auto point = [&](size_t index) {
    return JsonPair(Upright(node.frame(glm::dvec2(n[index], n[index + 1])) - node.pivot));
  };
  if (n.size() == 3) {
    ArtJson circle = point(0);
    circle.push_back(n[2] * glm::length(node.frame.x) / kArtPixelsPerUnit);
    return {{"circle", circle}};
  }
  if (n.size() == 4) {
    const bool is_upright = node.frame.x.y == 0 && node.frame.y.x == 0;
    if (is_upright) return BoxCollider(node, node.BoxMark("hit"), 0);
    // A box that is turned or skewed becomes a polygon of its corners: "0 0 10 20" gives (0, 0),
    // (10, 0), (10, 20) and (0, 20), which `point` then takes through the frame.
    n = {n[0], n[1], n[0] + n[2], n[1], n[0] + n[2], n[1] + n[3], n[0], n[1] + n[3]};
  }
  if (n.size() < 6 || n.size() % 2 != 0) {
    node.marks.Fail("'hit' takes auto, tight, none, a circle, a box or a polygon");
  }
  ArtJson polygon = ArtJson::array();
  for (size_t index = 0; index < n.size(); index += 2) polygon.push_back(point(index));
  return {{"polygon", polygon}};
}

// Keeps what the author wrote for the collider, be it a shape or only `enabled`.
void Add(ArtNode& node, const std::string& hit) {
  ArtJson& collider = node.fields["components"]["collider"];
  if (collider.contains("box") || collider.contains("circle") || collider.contains("polygon"))
    return;
  collider.update(ColliderOf(node, hit));
}

}  // namespace

void AddColliders(ArtNode& root) {
  bool is_decided = root.is_ui;
  root.Walk([&](ArtNode& node) {
    if (node.is_ui || (!node.marks.Has("hit") && !node.Component("collider"))) return;
    const std::string hit = node.marks.Get("hit", "auto");
    if (hit != "none") Add(node, hit);
    // On the root, "none" also rules out the default collider. On another node it only leaves that
    // node without one.
    is_decided |= hit != "none" || &node == &root;
  });
  const Extent outline = root.Outline();
  const bool is_backdrop =
      outline.Size().x >= kDesignScreen.Size().x || outline.Size().y >= kDesignScreen.Size().y;
  if (!is_decided && !outline.IsEmpty() && !is_backdrop) Add(root, "auto");
}

}  // namespace kivo
