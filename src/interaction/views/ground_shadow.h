#pragma once

#include <string_view>

#include "engine/core/handle.h"

namespace kivo {

class Node;

// The soft shadow that a thing casts on what it lies on: the node "shadow" of its template, which
// a template may lack. It is drawn behind the rest of the thing and takes no touches.
class GroundShadow {
 public:
  static constexpr std::string_view NODE_NAME = "shadow";

  // Takes the child of that name of the view's root.
  void Find(const Node& root);

  bool Exists() const { return static_cast<bool>(node_); }
  // Each does nothing to a thing without a shadow.
  void SetSortingOrder(int order) const;
  void Show(bool shown) const;

 private:
  Handle<Node> node_;
};

}  // namespace kivo
