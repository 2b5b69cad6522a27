#pragma once

#include <string_view>

#include "drive/target.h"
#include "engine/core/handle.h"

namespace kivo {

class Camera;

// A node of the scene or of the canvas. A finger touches it by touching it or anything below it.
class NodeTarget : public Target {
 public:
  explicit NodeTarget(Node& node);

  // Around its colliders and hit graphics; without any, around what it shows.
  Rect Area() const override;
  Vec2 Position() const override;
  std::optional<std::string> WhyHidden() const override;
  bool IsTouchedAt(Vec2 pixel) const override;
  std::string DescribeTouchAt(Vec2 pixel) const override;
  // Slides the list that it is on, if any.
  void BringIntoView(Stage& stage, std::optional<int> carrying) override;
  Node& GetNode() const override;

 protected:
  // The node that the game picks at a pixel that no canvas covers: here, that of the nearest
  // collider.
  virtual Node* PickInScene(Vec2 pixel) const;

 private:
  Node* PickAt(Vec2 pixel) const;

  Handle<Node> node_;
};

// The node that a loose path leads to from `from` (null: from the roots), or null. Each of its
// names may be that of a child or of any node further down; active nodes win, then nearer ones.
Node* SearchPath(Node* from, std::string_view path);

// The camera that shows the scene, or that shows a node. Throws ScriptError when there is none.
Camera& SceneCamera();
Camera& CameraShowing(const Node& node);

// The screen box around what a node and those below it show; nothing when they show nothing.
std::optional<Rect> ShownArea(Node& node);

}  // namespace kivo
