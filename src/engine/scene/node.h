#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/resources/fields.h"
#include "engine/scene/component.h"

namespace kivo {

// Whether a search looks into inactive nodes.
enum class Inactive { Skip, Include };
// What stays the same when a node gets another parent.
enum class Keep { World, Local };

// The number of an object layer. "Default" is 0; other names are numbered on first use.
int LayerByName(std::string_view name);

// One object of the scene graph: a named transform with components and children, which it owns.
class Node final : public Object {
 public:
  // A new empty node: the last child of `parent`, or a root.
  static Node& Create(std::string name, Node* parent = nullptr);
  // The roots, in order.
  static const std::vector<std::unique_ptr<Node>>& Roots();
  // The first active node with the tag, or null.
  static Node* FindWithTag(std::string_view tag);

  // Retires the node now and frees it, with whatever is then below it, before the frame is drawn.
  void Destroy();
  // For the frame loop. Returns whether there was anything to free.
  static bool FreeDestroyed();

  std::string name;
  std::string tag;
  int layer = 0;
  bool survivesSceneLoads = false;  // Counts on roots only.

  // Hierarchy

  // Null for a root.
  Node* Parent() const;
  // Makes it the last child of `parent` (null: a root). Throws rather than make a cycle.
  void SetParent(Node* parent, Keep keep = Keep::World);
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // True for `ancestor` itself and everything below it.
  bool IsWithin(const Node& ancestor) const;
  // True when a depth-first walk of the world meets this node before the other.
  bool ComesBefore(const Node& other) const;
  // Its names from the root down, for messages.
  std::string Path() const;

  // The node at a path such as "base/door", active or not, or null. "" is this node.
  Node* Find(std::string_view path) const;
  // The same, but a missing node throws an error that names it.
  Node& At(std::string_view path) const;

  // Calls visit(Node&) on this node and all below it, depth first.
  template <class Visit>
  void Walk(Visit&& visit, Inactive inactive = Inactive::Include) {
    if (inactive == Inactive::Skip && !active_) return;
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(visit, inactive);
  }

  // Activation

  bool IsActive() const { return active_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Transform. A Vec2 position leaves z as it is. z only adds up: it is neither scaled nor turned.

  Vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, position_.z)); }
  // Degrees counter-clockwise, as last set: not wrapped.
  float LocalRotation() const { return rotation_; }
  void SetLocalRotation(float degrees);
  Vec2 LocalScale() const { return scale_; }
  void SetLocalScale(Vec2 scale);

  Vec3 Position() const;
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
  float Rotation() const;
  void SetRotation(float degrees);
  // The product of the scales down to this node.
  Vec2 WorldScale() const;

  const Affine& LocalToWorld() const;
  Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld() * localPoint; }
  Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse() * worldPoint; }

  // Components

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Adds a component and wakes it.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    T& component = static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    Wake(component);
    return component;
  }

  // Hands a component over to another owner. It still belongs to this node, but neither searches
  // nor the draw pass meet it any more.
  std::unique_ptr<Component> Release(const Component& component);

  // This node's first T, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // The T of the node at a path ("": this node). Throws an error that names what is missing.
  template <class T>
  T& At(std::string_view path = "") const {
    const Node& node = At(path);
    T* found = node.Get<T>();
    if (!found) node.ThrowMissing(typeid(T));
    return *found;
  }

  // The first T on or above this node, or null.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }

  // The first T on or below this node, depth first, or null. This node is searched even if
  // inactive.
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::Skip) const {
    const auto all = AllInChildren<T>(inactive);
    return all.empty() ? nullptr : all.front().Get();
  }

  // Every T on or below this node, depth first. This node is searched even if inactive.
  template <class T>
  std::vector<Handle<T>> AllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Handle<T>> all;
    Collect(all, inactive);
    return all;
  }

 private:
  friend class TemplateBuilder;

  explicit Node(std::string nodeName) : name(std::move(nodeName)) {}
  // The unseen parent of all roots.
  static Node& World();

  template <class T>
  void Collect(std::vector<Handle<T>>& all, Inactive inactive) const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
    }
    for (const auto& child : children_) {
      if (child->active_ || inactive == Inactive::Include) child->Collect(all, inactive);
    }
  }

  Component& Attach(std::unique_ptr<Component> component);
  static void Wake(Component& component);
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  std::unique_ptr<Node> Detach();
  void Free();
  void RefreshActive();
  void MarkMoved();
  int Depth() const;

  // What a walk down the subtree or up to the root reads stands together, so that each node it
  // passes costs it as few cache lines as may be.
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  mutable bool moved_ = true;  // localToWorld_ is stale, here and everywhere below.
  bool active_ = true;
  bool activeInHierarchy_ = true;
  Vec3 position_{};
  float rotation_ = 0;
  Vec2 scale_{1, 1};
  mutable Affine localToWorld_;

  std::vector<std::unique_ptr<Component>> components_;
  Fields source_;  // The template data it was built from, if any.
};

}  // namespace kivo
