#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/actor.h"

namespace kivo {

class RectTransform;

// Stacks the active children of its node that have a rectangle in a centred column, from the top,
// and makes the node just as high as that column. It does so at the end of every frame.
class VerticalLayout : public Actor {
 public:
  void Load(const Fields& fields) override;
  void LateUpdate() override { Arrange(); }
  // Sizes the node and places its children now.
  void Arrange();

 private:
  float spacing_ = 0;
  float padding_ = 0;
  std::vector<RectTransform*> items_;  // Valid within Arrange only; kept for its storage.
};

}  // namespace kivo
