/*
 * Flattens a tree of nodes into a list ordered from back to front, and draws that list with cairo.
 * The constructor walks the tree once and stores the nodes to show, each with a posture that maps
 * its own coordinates to the drawing's. Bounds, Paint and PaintGuides then read the same list, so
 * they agree on what is there. The list points into the tree, which must therefore outlive the
 * painter.
 */
#include "pack/preview/node_painter.h"

#include <algorithm>
#include <numbers>

#include "engine/resources/fields.h"

namespace kivo {
namespace {

void Transform(cairo_t* pen, const SvgTransform& by) {
  const cairo_matrix_t matrix{by.x.x, by.x.y, by.y.x, by.y.y, by.origin.x, by.origin.y};
  cairo_transform(pen, &matrix);
}

void AddBox(cairo_t* pen, const Extent& box) {
  cairo_rectangle(pen, box.min.x, box.min.y, box.Size().x, box.Size().y);
}

Color ColourOf(const ArtJson& component) {
  return Fields::Parse("colour", component.dump())["color"].AsColor(Color{1, 1, 1, 1});
}

void SetColour(cairo_t* pen, const Color& colour) {
  cairo_set_source_rgba(pen, colour.r, colour.g, colour.b, colour.a);
}

// Null when the node has no picture. PaintPicture dereferences the answer unchecked, so its
// callers first make sure that there is one.
const ArtJson* PictureOf(const ArtNode& node) {
  return node.Component(node.is_ui ? "image" : "sprite");
}

void PaintPicture(cairo_t* pen, const ArtNode& node) {
  const Color colour = ColourOf(*PictureOf(node));
  if (!node.sprite) {
    SetColour(pen, colour);
    if (node.is_ui) AddBox(pen, node.rect);
    return cairo_fill(pen);
  }
  PaintSprite(pen, *node.sprite, node.sprite_box, colour);
}

void PaintText(cairo_t* pen, const ArtNode& node) {
  const ArtJson* text = node.Component(node.is_ui ? "text" : "label");
  if (!text) return;
  const std::string name = text->value("align", "center");
  const double align = name == "left" ? 0 : name == "right" ? 1 : 0.5;
  const double size = text->value("size", kDefaultFontSize);
  // Outside the UI the box shrinks to the pivot, so its width is 0 and the words are aligned about
  // that one point.
  const Extent box = node.is_ui ? node.rect : Extent{node.pivot, node.pivot};
  SetColour(pen, ColourOf(*text));
  PaintWords(pen, text->value("text", ""),
             {box.min.x + align * box.Size().x, box.Centre().y + kBaselineDrop * size}, size,
             align);
}

// The corners of a node's collider in the drawing; none when it has no collider.
std::vector<glm::dvec2> ColliderOutline(const ArtNode& node) {
  constexpr int kCircleCorners = 36;
  const ArtJson* collider = node.Component("collider");
  std::vector<glm::dvec2> corners;
  const auto add = [&](glm::dvec2 units) {
    corners.push_back(node.pivot + Upright(units, 1 / kArtPixelsPerUnit));
  };
  if (!collider) return corners;
  if (collider->contains("box")) {
    const std::vector<double> n = collider->at("box");
    // The corners go round the box, so that joining them in turn gives its outline. A box of [1,
    // 2, 4, 6] is centred on (1, 2) and yields (-1, -1), (3, -1), (3, 5) and (-1, 5) in the
    // collider's units.
    for (const glm::dvec2 side : {glm::dvec2(-1, -1), {1, -1}, {1, 1}, {-1, 1}}) {
      add(glm::dvec2(n.at(0), n.at(1)) + side * glm::dvec2(n.at(2), n.at(3)) / 2.0);
    }
  } else if (collider->contains("circle")) {
    const std::vector<double> n = collider->at("circle");
    for (int step = 0; step < kCircleCorners; ++step) {
      add(glm::dvec2(n.at(0), n.at(1)) +
          n.at(2) * SvgTransform::Turn(360.0 * step / kCircleCorners).x);
    }
  } else {
    for (const ArtJson& point : collider->at("polygon"))
      add({point.at(0).get<double>(), point.at(1).get<double>()});
  }
  return corners;
}

}  // namespace

NodePainter::NodePainter(const ArtNode& root, bool show_inactive) : show_inactive_(show_inactive) {
  Gather(root, {}, 0);
  // The sort must be stable: nodes of equal order keep document order, so orders 0, 2, 0 come out
  // as first, third, second.
  std::ranges::stable_sort(placed_, {}, &Placed::order);
}

void NodePainter::Gather(const ArtNode& node, const SvgTransform& outer, int canvas_order) {
  // An empty list means that this is the root, which is listed even when inactive. Further down,
  // an inactive node takes its whole subtree with it.
  if (!node.IsActive() && !show_inactive_ && !placed_.empty()) return;
  const ArtJson* sprite = node.Component("sprite");
  // A panel is painted in document order; its canvases' orders are the running game's affair.
  const bool on_canvas = node.is_ui || (!placed_.empty() && placed_.front().node->is_ui);
  const int order = on_canvas ? canvas_order : sprite ? sprite->value("order", 0) : node.order;
  const SvgTransform posture = outer * node.Posture();
  placed_.push_back({&node, posture, order});
  for (const ArtNode& child : node.children) Gather(child, posture, order);
}

Extent NodePainter::Bounds(bool with_guides) const {
  Extent bounds;
  for (const auto& [node, posture, order] : placed_) {
    bounds.Add(posture(node->is_ui ? node->rect : node->sprite_box));
    if (!with_guides) continue;
    std::vector<glm::dvec2> points = ColliderOutline(*node);
    points.push_back(node->pivot);
    for (const glm::dvec2 point : points) bounds.Add({posture(point), posture(point)});
  }
  return bounds;
}

void NodePainter::Paint(cairo_t* pen) const {
  for (const Placed& placed : placed_) {
    const ArtJson* picture = PictureOf(*placed.node);
    const std::string masking = picture ? picture->value("masking", "") : "";
    if (masking == "inside" || masking == "outside") {
      PaintMasked(pen, placed, masking == "inside");
      continue;
    }
    cairo_save(pen);
    Transform(pen, placed.posture);
    if (picture) PaintPicture(pen, *placed.node);
    PaintText(pen, *placed.node);
    cairo_restore(pen);
  }
}

// The outer group holds the picture and the inner one the shapes of all listed masks, whatever
// their order. The inner group's opacity then decides how much of the picture stays: a mask at
// 0.25 leaves a quarter of it for "inside" and three quarters for "outside". Without masks,
// "inside" shows nothing and "outside" the whole picture.
void NodePainter::PaintMasked(cairo_t* pen, const Placed& placed, bool inside) const {
  cairo_push_group(pen);
  cairo_save(pen);
  Transform(pen, placed.posture);
  PaintPicture(pen, *placed.node);
  cairo_restore(pen);

  cairo_push_group(pen);
  for (const auto& [node, posture, order] : placed_) {
    if (!node->Component("mask") || !node->sprite) continue;
    cairo_save(pen);
    Transform(pen, posture);
    PaintSprite(pen, *node->sprite, node->sprite_box);
    cairo_restore(pen);
  }
  cairo_pop_group_to_source(pen);
  // The operator is part of the outer group's state. Popping that group brings back the earlier
  // operator, so the last paint lays the result over the page as usual.
  cairo_set_operator(pen, inside ? CAIRO_OPERATOR_DEST_IN : CAIRO_OPERATOR_DEST_OUT);
  cairo_paint(pen);
  cairo_pop_group_to_source(pen);
  cairo_paint(pen);
}

void NodePainter::PaintGuides(cairo_t* pen, double zoom) const {
  cairo_set_line_width(pen, 1.5 / zoom);
  for (const auto& [node, posture, order] : placed_) {
    cairo_save(pen);
    Transform(pen, posture);
    for (const glm::dvec2 corner : ColliderOutline(*node)) cairo_line_to(pen, corner.x, corner.y);
    cairo_close_path(pen);
    if (node->is_ui) AddBox(pen, node->rect);
    // The path survives the restore, but a stroke's width follows the matrix in force when it is
    // drawn. Restoring first keeps a scaled node from thickening its own outline.
    cairo_restore(pen);
    const ArtJson* picture = PictureOf(*node);
    const bool takes_touches = !node->is_ui || (picture && picture->value("hit", false));
    SetColour(pen, takes_touches ? Color{0, .65f, .1f, 1} : Color{.2f, .4f, 1, .5f});
    cairo_stroke(pen);

    const glm::dvec2 pivot = posture(node->pivot);
    cairo_set_source_rgb(pen, .85, 0, .1);
    cairo_arc(pen, pivot.x, pivot.y, 3 / zoom, 0, 2 * std::numbers::pi);
    cairo_fill(pen);
    if (!node->path.empty()) PaintWords(pen, node->name, pivot + 5 / zoom, 12 / zoom, 0);
  }
}

void PaintSprite(cairo_t* pen, const ArtSprite& sprite, const Extent& box, const Color& tint) {
  // An empty box would mean a scale of 0, and cairo answers a matrix that cannot be inverted by
  // putting the pen in an error state.
  if (box.Size().x <= 0 || box.Size().y <= 0) return;
  Pixmap pixmap = Pixmap::LoadPng(sprite.picture.png);
  pixmap.Tint(tint);
  const CairoSurface surface = pixmap.Surface();
  cairo_save(pen);
  // Applied from right to left: the frame's corner goes to the origin, is scaled, then moves to
  // the box. With a frame from (10, 10) to (60, 60) and a box from (0, 0) to (100, 100), the point
  // (35, 35) lands on (50, 50).
  Transform(pen, SvgTransform::Shift(box.min) *
                     SvgTransform::Scale(box.Size() / sprite.frame.Size()) *
                     SvgTransform::Shift(-sprite.frame.min));
  cairo_set_source_surface(pen, surface.get(), sprite.picture.area.x, sprite.picture.area.y);
  cairo_paint(pen);
  cairo_restore(pen);
}

void PaintWords(cairo_t* pen, const std::string& words, glm::dvec2 at, double size, double align) {
  cairo_select_font_face(pen, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(pen, size);
  cairo_text_extents_t extents;
  cairo_text_extents(pen, words.c_str(), &extents);
  cairo_move_to(pen, at.x - align * extents.x_advance, at.y);
  cairo_show_text(pen, words.c_str());
  // Showing text leaves a current point after the words; without this, the next collider outline
  // in PaintGuides would begin with a line from there.
  cairo_new_path(pen);
}

}  // namespace kivo
