/*
 * Converts between local and world transforms. The setters store local values and mark the subtree
 * stale, and LocalToWorld rebuilds a matrix only when it is next asked for. World setters work out
 * the local value from the parent, so they need a node that has one.
 */
#include "engine/scene/node.h"

namespace kivo {
namespace {

// Seen through a mirror, a turn goes the other way.
float TurnSign(const Node& parent) {
  const Vec2 scale = parent.WorldScale();
  // One mirrored axis gives -1, while two mirrored axes amount to a half turn and give 1.
  return scale.x * scale.y < 0 ? -1.f : 1.f;
}

}  // namespace

void Node::SetLocalPosition(Vec3 position) {
  position_ = position;
  MarkMoved();
}

void Node::SetLocalRotation(float degrees) {
  rotation_ = degrees;
  MarkMoved();
}

void Node::SetLocalScale(Vec2 scale) {
  scale_ = scale;
  MarkMoved();
}

Vec3 Node::Position() const {
  float z = 0;
  for (const Node* node = this; node; node = node->parent_) z += node->position_.z;
  return {LocalToWorld().origin, z};
}

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(Vec3(parent_->ToLocal(position), position.z - parent_->Position().z));
}

float Node::Rotation() const {
  return parent_ ? parent_->Rotation() + TurnSign(*parent_) * rotation_ : rotation_;
}

void Node::SetRotation(float degrees) {
  // Solves Rotation for the local angle. Under a mirrored parent at 30 degrees, a wanted 50 is
  // stored as -20, which reads back as 30 + 20.
  SetLocalRotation(TurnSign(*parent_) * (degrees - parent_->Rotation()));
}

Vec2 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

const Affine& Node::LocalToWorld() const {
  if (moved_) {
    const Affine local = Affine::From(position_, rotation_, scale_);
    localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
    moved_ = false;
  }
  return localToWorld_;
}

void Node::MarkMoved() {
  // A stale node has only stale nodes below it, because LocalToWorld refreshes the parents before
  // it clears a node's own flag. The walk can therefore stop here.
  if (moved_) return;
  moved_ = true;
  for (const auto& child : children_) child->MarkMoved();
}

}  // namespace kivo
