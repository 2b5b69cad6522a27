/*
 * Works out the geometry of a drawing's nodes and finds nodes in its tree. Marks are written in an
 * element's own coordinates and pass through the frame to reach the drawing's, while a node's
 * rotation and scale are kept apart as its posture, which is applied by whoever places the node in
 * its parent. Numbers for the template leave through JsonPair, and Upright turns steps from y down
 * to y up.
 */
#include "pack/art/art_node.h"

#include <algorithm>
#include <cmath>

#include "pack/common/text.h"

namespace kivo {
namespace {

// What the screens from 4:3 to 20:9 show between them.
constexpr Extent kFullBleed{{-240, -180}, {2160, 1260}};

Extent OutlineOf(const ArtNode& node, bool with_inactive) {
  Extent outline = node.sprite_box;
  const bool is_mask = node.marks.Has("as");
  // A mask counts with its own box alone, whatever its children cover; particles count as nothing.
  if (is_mask || node.Component("particles")) return is_mask ? outline : Extent();
  for (const ArtNode& child : node.children) {
    if (with_inactive || child.IsActive()) {
      // The child's outline comes back without its posture, so it is applied here, once for each
      // level.
      outline.Add(child.Posture()(OutlineOf(child, with_inactive)));
    }
  }
  return outline;
}

}  // namespace

const ArtJson* ArtNode::Component(const std::string& component) const {
  const auto all = fields.find("components");
  return all != fields.end() && all->contains(component) ? &all->at(component) : nullptr;
}

SvgTransform ArtNode::Posture() const {
  // Negated because flipping the y axis reverses the sense of a turn.
  SvgTransform posture = SvgTransform::Turn(-marks.Number("rotation", 0));
  if (marks.Has("scale")) {
    const std::vector<double> scale = marks.Numbers("scale");
    // A single number serves both axes: "2" scales by 2 and 2, "2 3" by 2 across and 3 down.
    posture = posture * SvgTransform::Scale({scale.front(), scale.back()});
  }
  return posture.About(pivot);
}

Extent ArtNode::BoxMark(std::string_view mark) const {
  const std::vector<double> n = marks.Numbers(mark, 4);
  if (n[2] < 0 || n[3] < 0) marks.Fail("'" + std::string(mark) + "' has a negative size");
  // "10 20 30 40" spans 10,20 to 40,60 before the frame is applied.
  return frame(Extent{{n[0], n[1]}, {n[0] + n[2], n[1] + n[3]}});
}

glm::dvec2 ArtNode::PointMark(std::string_view mark) const {
  const std::vector<double> n = marks.Numbers(mark, 2);
  return frame(glm::dvec2(n[0], n[1]));
}

Extent ArtNode::GivenBox() const {
  if (marks.Has("box")) return BoxMark("box");
  if (!is_ui) return {};
  // A "hit" of one word is no rectangle and falls through to the anchor.
  if (Words(marks.Get("hit")).size() > 1) return BoxMark("hit");
  return marks.Get("anchor") == "cover" ? kFullBleed : Extent();
}

Extent ArtNode::Outline() const {
  const Extent shown = OutlineOf(*this, false);
  return shown.IsEmpty() ? OutlineOf(*this, true) : shown;
}

ArtNode* ArtNode::Find(std::string_view below) {
  ArtNode* node = this;
  for (const std::string& step : Words(below, "/")) {
    if (step == ".") continue;
    // Among children of the same name the first wins. The result points into the children's vector
    // and does not outlive a change to it.
    const auto child = std::ranges::find(node->children, step, &ArtNode::name);
    if (child == node->children.end()) return nullptr;
    node = &*child;
  }
  return node;
}

void ArtNode::Walk(const std::function<void(ArtNode&)>& visit) {
  // The parent comes before its children, so a visit may change the node's own children but must
  // not add or remove siblings, which are being iterated.
  visit(*this);
  for (ArtNode& child : children) child.Walk(visit);
}

ArtJson JsonPair(glm::dvec2 pair) {
  // Rounds to five decimals; adding 0.0 turns a negative zero, as from -0.000001, into a plain 0.
  const auto tidy = [](double value) { return std::round(value * 1e5) / 1e5 + 0.0; };
  return ArtJson::array({tidy(pair.x), tidy(pair.y)});
}

// A step of 50,200 at 100 pixels to the unit becomes 0.5,-2.
glm::dvec2 Upright(glm::dvec2 step, double pixels) { return {step.x / pixels, -step.y / pixels}; }

}  // namespace kivo
