#pragma once

#include "engine/draw/material.h"
#include "engine/draw/sorting.h"

namespace kivo {

class Painter;

// How a renderer takes the sprite masks that reach it.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// The base of everything that is seen. A camera draws it when it shows the node's object layer; a
// node on the layer "Default" counts as being on its parent's.
// Fields: "color" (white), "masking" ("inside" or "outside"), "order", "sortingLayer".
class Renderer : public SortedComponent {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  Material& GetMaterial() { return material_; }
  const Material& GetMaterial() const { return material_; }
  // The material's "_Color".
  Color Tint() const { return material_.color; }
  void SetTint(Color tint) { material_.color = tint; }

  MaskInteraction GetMaskInteraction() const { return masking_; }
  void SetMaskInteraction(MaskInteraction masking) { masking_ = masking; }

  // Paints itself, back to front. The painter applies colour, tint, masks and clipping. Runs only
  // when a picture is made, so nothing that the game can notice may depend on it.
  virtual void Draw(Painter& painter) = 0;

  // True for a canvas graphic: it takes its canvas's key in place of its own, and is clipped.
  virtual bool IsOnCanvas() const { return false; }

  void Load(const Fields& fields) override;
  void Enqueue(DrawQueue& queue) final;

 private:
  Color color_;
  Material material_;
  MaskInteraction masking_ = MaskInteraction::None;
};

}  // namespace kivo
