#pragma once

#include <cstdint>

#include "engine/core/object.h"

namespace kivo {

class DrawComponent;
class Fields;
class Node;

// Something a node has or does. The node owns it and frees it with itself.
class Component : public Object {
 public:
  // Not available in the constructor; use Load or Awake.
  Node& GetNode() const { return *node_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and on a node that is active in the hierarchy.
  bool IsActiveAndEnabled() const;
  // Grows whenever some component may have become active and enabled, or stopped being so.
  static std::uint64_t ActivityChanges() { return activityChanges_; }

  // Reads the component's fields from a template ("enabled" is read for it). All nodes and
  // components of the template exist by now, but those later in it are not loaded yet.
  virtual void Load(const Fields&) {}
  // Called once, active or not: after the whole template has loaded, or when added by Node::Add.
  virtual void Awake() {}
  // Its node has been put under another parent.
  virtual void OnParentChanged() {}
  // Its node has become active or inactive in the hierarchy.
  virtual void OnActiveChanged(bool /*active*/) {}
  // Called on an awake component just before it is freed, while its node's subtree is still whole.
  virtual void OnDestroy() {}

  // A quick dynamic_cast for the draw pass, which asks every component in every frame.
  virtual DrawComponent* AsDrawComponent() { return nullptr; }

 protected:
  static void NoteActivityChange() { ++activityChanges_; }

 private:
  friend class Node;

  static inline std::uint64_t activityChanges_ = 0;

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
};

}  // namespace kivo
