#pragma once

#include <array>
#include <vector>

#include "engine/animation/clips.h"
#include "engine/core/handle.h"
#include "engine/draw/sorting.h"
#include "engine/draw/sprite.h"

namespace kivo {

class RectTransform;
class SpriteRenderer;

// The colour and alpha that clips give a node and all below it. Kept apart from the renderers' own
// colours, which are the game's to set.
class ClipTint final : public DrawComponent {
 public:
  void Affect(DrawScope& scope) const override { scope.tint = scope.tint * color; }

  Color color;
};

// Puts the poses of a set of clips on real nodes. It writes only what changes, so whatever the
// clips leave alone, or have finished with, is the game's to set.
class Rig {
 public:
  // Throws a FieldError when a clip names a node, collider or sprite that is not there.
  Rig(Node& root, const ClipSet& clips);

  // Notes the present pose as the one to blend from.
  void RememberPose();
  // Shows a clip at a progress from 0 to 1. A weight below 1 blends it with the remembered pose.
  void Show(const Clip& clip, float progress, float weight);

 private:
  struct Pose : std::array<float, static_cast<size_t>(Property::Count)> {
    float& operator[](Property property) { return at(static_cast<size_t>(property)); }
    float operator[](Property property) const { return at(static_cast<size_t>(property)); }
  };

  // One node that the clips move.
  class Joint {
   public:
    Joint(Node& root, const ClipSet::Target& target);

    // How the node stands before its first pose is what offsets count from.
    void NoteRest();
    void Write(const Pose& pose);

    Pose rest{}, shown{}, remembered{}, wanted{};

   private:
    void Place(Vec2 offset);

    Handle<Node> node_;
    Handle<RectTransform> rect_;  // Whether the rest position is anchored, from the first pose.
    Handle<ClipTint> tint_;
    Handle<Component> collider_;
    Handle<SpriteRenderer> renderer_;
    std::vector<SpriteRef> sprites_;  // The node's own comes first.
    Vec2 position_{};
    float rotation_ = 0;
    Vec2 scale_{};
  };

  std::vector<Joint> joints_;
  bool posed_ = false;
};

}  // namespace kivo
