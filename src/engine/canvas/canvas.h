#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/draw/sorting.h"

namespace kivo {

class Camera;

// Gives the graphics on and below its node their place in the drawing order; among themselves they
// keep hierarchy order. A nested canvas without an order of its own takes that of the one above.
//
// The outermost canvas is the root. One that names a camera stands in the world before it, follows
// it and fills its view, scaled so that the reference size fits the view's width or height. One
// that names none stays where it is put, and takes no touches.
class Canvas final : public SortedComponent {
 public:
  void Load(const Fields& fields) override;
  void Awake() override;
  void Affect(DrawScope& scope) const override;

  // The camera of the root canvas on or above a node, or null.
  static Camera* CameraOf(const Node& node);
  // The key that graphics on a node are drawn with.
  static SortKey KeyOf(const Node& node);

  // For a root: 0 fits the reference width, 1 the reference height.
  void SetMatchWidthOrHeight(float match);

  // Whether its own layer and order count.
  bool overrideSorting = false;

 private:
  // The outermost canvas on or above a node, or null.
  static Canvas* RootOf(const Node& node);
  Camera* FindCamera();
  void FaceCamera();

  std::string cameraTag_;
  Handle<Camera> camera_;
  Vec2 reference_{1920, 1080};
  float match_ = 0;
};

// Fades all that is on and below its node, and can let touches pass through it.
class CanvasGroup final : public DrawComponent {
 public:
  void Load(const Fields& fields) override;
  void Affect(DrawScope& scope) const override { scope.tint.a *= alpha_; }

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }

  bool blocksRaycasts = true;

 private:
  float alpha_ = 1;
};

// The graphics on and below its node are neither drawn nor hit outside the node's rectangle.
class RectClip final : public DrawComponent {
 public:
  void Affect(DrawScope& scope) const override;

  Rect WorldBounds() const;
};

}  // namespace kivo
