#pragma once

#include <vector>

#include "engine/draw/renderer.h"

namespace kivo {

// Component "line". A ribbon through points, with its material's "_MainTex" stretched along it
// from left to right, or plain without one.
// Fields: "sprite" (none), "width" (0.1), "points" ([[x, y], ...]), and a renderer's.
class LineRenderer final : public Renderer {
 public:
  void SetPositions(std::vector<Vec2> positions) { positions_ = std::move(positions); }

  // In world units, whatever the node's scale.
  float width = 0.1f;
  // Whether the positions are in the world, or else in the node's space, as a template's are.
  bool useWorldSpace = true;

  void Load(const Fields& fields) override;
  void Draw(Painter& painter) override;

 private:
  std::vector<Vec2> positions_;
};

}  // namespace kivo
