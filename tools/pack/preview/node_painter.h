#pragma once

#include "pack/art/art_node.h"

namespace kivo {

// Paints a finished tree of nodes in the drawing's coordinates, much as the engine will.
class NodePainter {
 public:
  NodePainter(const ArtNode& root, bool show_inactive);

  // All that shows, with the colliders and marker points if `with_guides`.
  Extent Bounds(bool with_guides) const;
  void Paint(cairo_t* pen) const;
  void PaintGuides(cairo_t* pen, double zoom) const;

 private:
  struct Placed {
    const ArtNode* node;
    SvgTransform posture;
    int order;
  };

  void Gather(const ArtNode& node, const SvgTransform& outer, int canvas_order);
  void PaintMasked(cairo_t* pen, const Placed& placed, bool inside) const;

  bool show_inactive_;
  std::vector<Placed> placed_;  // back to front
};

// Paints a sprite so that its frame fills `box`.
void PaintSprite(cairo_t* pen, const ArtSprite& sprite, const Extent& box,
                 const Color& tint = {1, 1, 1, 1});

// Writes one line with its baseline at `at`; `align` is 0 for left, 0.5 for centred, 1 for right.
void PaintWords(cairo_t* pen, const std::string& words, glm::dvec2 at, double size, double align);

}  // namespace kivo
