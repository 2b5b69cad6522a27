#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/input/fingers.h"
#include "engine/resources/template.h"
#include "support/frames.h"

namespace kivo {

// Builds a node from a template's text.
inline Node& BuildNode(std::string_view json, Node* parent = nullptr) {
  return Template(Fields::Parse("test", json)).Instantiate(parent);
}

// A canvas before a camera of its own, with the given nodes on it; on the 1920 x 1080 screen its
// units are pixels from the middle.
inline Node& BuildCanvas(std::string_view children) {
  BuildNode(R"({"name": "camera", "tag": "UICamera", "components": {"camera": {}}})");
  return BuildNode(fmt::format(
      R"({{"name": "canvas", "components": {{"canvas": {{"camera": "UICamera"}}}}, "children": [{}]}})",
      children));
}

// One frame each, at pixels from the middle of that screen.
inline constexpr Vec2 kScreenMiddle{960, 540};
inline void PressAt(Vec2 point, int id = 0) {
  Fingers::Press(id, kScreenMiddle + point);
  StepFrames();
}
inline void MoveTo(Vec2 point, int id = 0) {
  Fingers::Move(id, kScreenMiddle + point);
  StepFrames();
}
inline void LiftAt(Vec2 point, int id = 0) {
  Fingers::Lift(id, kScreenMiddle + point);
  StepFrames();
}

}  // namespace kivo
