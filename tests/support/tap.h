#pragma once

#include "engine/canvas/canvas.h"
#include "engine/draw/camera.h"
#include "engine/input/fingers.h"
#include "engine/scene/node.h"
#include "support/frames.h"

namespace kivo {

// Taps the screen where a node of a canvas stands.
inline void Tap(const Node& node) {
  StepFrames();
  const Vec2 point = Canvas::CameraOf(node)->WorldToScreenPoint(node.Position());
  Fingers::Press(0, point);
  StepFrames();
  Fingers::Lift(0, point);
  StepFrames(2);
}

// The root of that name, or null.
inline Node* FindRoot(std::string_view name) {
  for (const auto& root : Node::Roots()) {
    if (root->name == name) return root.get();
  }
  return nullptr;
}

}  // namespace kivo
