/*
 * Poses nodes from clips by writing only differences. The constructor resolves each target to a
 * joint, and the first Show notes how the nodes stand at rest. Every Show then builds a wanted
 * pose from rest and the clip's tracks, blends it with the remembered pose if asked, and lets each
 * joint write what differs from the pose last shown.
 */
#include "engine/animation/rig.h"

#include "engine/canvas/rect_transform.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace kivo {

using enum Property;

// Joints keep the order of the targets, because tracks refer to them by index.
Rig::Rig(Node& root, const ClipSet& clips) {
  for (const ClipSet::Target& target : clips.targets) joints_.emplace_back(root, target);
}

void Rig::RememberPose() {
  for (Joint& joint : joints_) joint.remembered = joint.shown;
}

void Rig::Show(const Clip& clip, float progress, float weight) {
  for (Joint& joint : joints_) {
    if (!posed_) joint.NoteRest();
    // Starting from rest brings back whatever an earlier clip changed and this one has no track
    // for.
    joint.wanted = joint.rest;
  }
  posed_ = true;
  for (const Track& track : clip.tracks) {
    joints_[track.target].wanted[track.property] =
        track.curve.At(Lerp(track.from, track.to, progress));
  }
  for (Joint& joint : joints_) {
    // Properties from Active on are not blended and switch at once. For the others, a remembered 0
    // and a wanted 10 at weight 0.25 give 2.5.
    for (size_t i = 0; weight < 1 && i < static_cast<size_t>(Active); ++i) {
      joint.wanted.at(i) = Lerp(joint.remembered.at(i), joint.wanted.at(i), weight);
    }
    joint.Write(joint.wanted);
  }
}

Rig::Joint::Joint(Node& root, const ClipSet::Target& target) : node_(root.Find(target.path)) {
  if (!node_) target.where.Fail("no node \"" + target.path + "\" under " + root.name);
  if (target.tinted) tint_ = node_->Add<ClipTint>();
  if (target.switchesCollider) {
    collider_ = node_->Get<Collider2D>();
    if (!collider_) target.where.Fail("\"" + node_->name + "\" has no collider to switch");
  }
  if (!target.sprites.empty()) {
    renderer_ = node_->Get<SpriteRenderer>();
    if (!renderer_) target.where.Fail("\"" + node_->name + "\" has no sprite to change");
    // Holds the place of the node's own sprite until NoteRest fills it, so the clips' sprites
    // count from 1.
    sprites_.emplace_back();
    for (const Fields& path : target.sprites) sprites_.push_back(Sprite::FromField(path));
  }
}

void Rig::Joint::NoteRest() {
  if (!node_) return;
  rect_ = node_->Get<RectTransform>();
  position_ = rect_ ? rect_->AnchoredPosition() : Vec2(node_->LocalPosition());
  rotation_ = node_->LocalRotation();
  scale_ = node_->LocalScale();
  if (renderer_) sprites_.front() = renderer_->GetSprite();

  // Factors rest at 1 and offsets at 0, so the rest pose leaves the node as it was found.
  for (const Property factor : {Scale, ScaleX, ScaleY, Alpha, Red, Green, Blue}) rest[factor] = 1;
  rest[Active] = node_->IsActive();
  rest[Collider] = collider_ && collider_->IsEnabled();
  // With the rest pose taken as shown, the first Write touches only what the clip really changes.
  shown = remembered = rest;
}

void Rig::Joint::Write(const Pose& pose) {
  // The node may have been destroyed since the joint was made.
  if (pose == shown || !node_) return;
  const Pose before = std::exchange(shown, pose);
  const auto changed = [&](auto... property) {
    return ((pose[property] != before[property]) || ...);
  };
  // Clips measure as drawings do: y down and clockwise.
  if (changed(X, Y)) Place({pose[X], -pose[Y]});
  if (changed(Rotate)) node_->SetLocalRotation(rotation_ - pose[Rotate]);
  if (changed(Scale, ScaleX, ScaleY)) {
    // Always reckoned from the rest scale, so nothing builds up: a rest of (2, 2) with Scale 1.5
    // and ScaleX 0.5 gives (1.5, 3).
    node_->SetLocalScale(scale_ * pose[Scale] * Vec2(pose[ScaleX], pose[ScaleY]));
  }
  if (tint_) tint_->color = {pose[Red], pose[Green], pose[Blue], Clamp(pose[Alpha], 0.f, 1.f)};
  if (changed(Collider)) collider_->SetEnabled(pose[Collider] != 0);
  if (changed(Picture)) {
    renderer_->SetSprite(sprites_[static_cast<size_t>(pose[Picture])]);
  }
  // Comes last, so whatever the switch sets off finds the rest of the pose in place.
  if (changed(Active)) node_->SetActive(pose[Active] != 0);
}

void Rig::Joint::Place(Vec2 offset) {
  // Anchored positions take the clip's offset as it is; other nodes need it turned from pixels
  // into units.
  if (rect_) {
    rect_->SetAnchoredPosition(position_ + offset);
    return;
  }
  node_->SetLocalPosition(position_ + offset / kPixelsPerUnit);
}

}  // namespace kivo
