#pragma once

#include <vector>

#include "engine/draw/renderer.h"

namespace kivo {

class RectTransform;

// Something that fills its node's rectangle on a canvas, and that fingers can hit there.
class Graphic : public Renderer {
 public:
  Graphic();
  ~Graphic() override;

  void Load(const Fields& fields) override;
  void Awake() override;
  bool IsOnCanvas() const final { return true; }

  RectTransform& GetRect() const;

  // Whether a finger on this screen point meets it, be it covered or not. Transparency does not
  // matter; clips and canvas groups do.
  bool IsHitAt(Vec2 screenPoint) const;
  // Whether it is drawn over the other.
  bool IsAbove(const Graphic& other) const;

  // Every graphic that exists, in no particular order.
  static const std::vector<Graphic*>& All();

  bool raycastTarget = true;
};

// Draws nothing, but is hit like any other graphic.
class EmptyGraphic final : public Graphic {
 public:
  void Draw(Painter&) override {}
};

}  // namespace kivo
