/*
 * Keeps the scene graph as one tree in which a parent owns its children and a hidden world node
 * owns the roots. Create and SetParent hang nodes into it; Detach takes a node out for moving,
 * reordering and freeing. Destroy only queues a node, and FreeDestroyed later runs OnDestroy on
 * the components in its subtree and deletes it. Activity is cached in each node, so a new parent
 * or active flag has to be followed by RefreshActive.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/fault.h"
#include "engine/core/immortal.h"
#include "engine/core/type_name.h"

namespace kivo {
namespace {

struct DestroyedNodes : std::vector<Handle<Node>> {};

struct Layers {
  std::vector<std::string> names{"Default"};
};

}  // namespace

// An unknown name is appended, and the index found for it, the old size, is then its place: the
// first new name gets 1, the next 2.
int LayerByName(std::string_view name) {
  auto& names = Immortal<Layers>().names;
  const auto index = std::ranges::find(names, name) - names.begin();
  if (index == std::ssize(names)) names.emplace_back(name);
  return static_cast<int>(index);
}

Node& Node::World() {
  static Node* const world = new Node("");
  return *world;
}

Node& Node::Create(std::string name, Node* parent) {
  Node& owner = parent ? *parent : World();
  Node& node = *owner.children_.emplace_back(new Node(std::move(name)));
  node.parent_ = &owner;
  node.activeInHierarchy_ = owner.activeInHierarchy_;
  return node;
}

const std::vector<std::unique_ptr<Node>>& Node::Roots() { return World().children_; }

Node* Node::FindWithTag(std::string_view tag) {
  Node* found = nullptr;
  World().Walk(
      [&](Node& node) {
        if (!found && node.tag == tag) found = &node;
      },
      Inactive::Skip);
  return found;
}

void Node::Destroy() {
  if (IsRetired()) return;
  Retire();
  Immortal<DestroyedNodes>().emplace_back(this);
}

bool Node::FreeDestroyed() {
  // The queue is emptied first, so a node destroyed from an OnDestroy waits for a later call and
  // does not disturb this loop.
  const DestroyedNodes destroyed = std::exchange(Immortal<DestroyedNodes>(), {});
  for (const Handle<Node>& node : destroyed) {
    // An ancestor earlier in the queue may have taken this node with it.
    if (node) node->Free();
  }
  return !destroyed.empty();
}

void Node::Free() {
  for (const auto& component : AllInChildren<Component>(Inactive::Include)) {
    if (std::exchange(component->awake_, false)) Guarded([&] { component->OnDestroy(); });
  }
  // The returned owner is dropped here, which deletes this node and its subtree, so nothing may
  // touch the node afterwards.
  Detach();
}

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

Node* Node::Parent() const { return parent_ == &World() ? nullptr : parent_; }

void Node::SetParent(Node* parent, Keep keep) {
  Node& owner = parent ? *parent : World();
  if (&owner == parent_) return;
  if (owner.IsWithin(*this)) {
    throw std::logic_error("cannot put " + Path() + " under " + owner.Path());
  }

  // These are read before Detach, since all three are worked out through the old parent.
  const Vec3 position = Position();
  const float rotation = Rotation();
  const Vec2 scale = WorldScale();
  owner.children_.push_back(Detach());
  parent_ = &owner;
  MarkMoved();
  if (keep == Keep::World) {
    SetPosition(position);
    SetRotation(rotation);
    // Under a flattened parent no local scale keeps the world scale, so that axis is left alone.
    const Vec2 outer = owner.WorldScale();
    SetLocalScale(
        {outer.x != 0 ? scale.x / outer.x : scale_.x, outer.y != 0 ? scale.y / outer.y : scale_.y});
  }
  RefreshActive();
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnParentChanged();
}

int Node::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                          siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  Node& parent = *parent_;
  std::unique_ptr<Node> self = Detach();
  parent_ = &parent;
  // The count no longer includes this node: among three children, index 9 is clamped to 2, the
  // end.
  parent.children_.insert(parent.children_.begin() + Clamp(index, 0, parent.ChildCount()),
                          std::move(self));
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int Node::Depth() const { return parent_ ? parent_->Depth() + 1 : 0; }

bool Node::ComesBefore(const Node& other) const {
  if (IsWithin(other)) return false;
  if (other.IsWithin(*this)) return true;
  const Node* mine = this;
  const Node* theirs = &other;
  // Neither node is above the other here, so lifting the deeper one step by step ends at two
  // different siblings. For a/b/c and a/d, c is lifted to b, and b is then compared with d under
  // a.
  while (mine->parent_ != theirs->parent_) {
    const Node*& deeper = mine->Depth() > theirs->Depth() ? mine : theirs;
    deeper = deeper->parent_;
  }
  return mine->SiblingIndex() < theirs->SiblingIndex();
}

std::string Node::Path() const { return Parent() ? parent_->Path() + "/" + name : name; }

Node* Node::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Node*>(this);
  const std::string_view first = path.substr(0, path.find('/'));
  // For "base/door" this skips five characters and leaves "door"; for "door" alone the minimum
  // keeps the start within the string, where substr would otherwise throw.
  const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
  for (const auto& child : children_) {
    if (child->name != first) continue;
    // Siblings may share a name, so a dead end under one goes on to the next.
    if (Node* found = child->Find(rest)) return found;
  }
  return nullptr;
}

Node& Node::At(std::string_view path) const {
  Node* found = Find(path);
  if (!found) throw std::logic_error("no node \"" + std::string(path) + "\" under " + Path());
  return *found;
}

void Node::SetActive(bool active) {
  active_ = active;
  RefreshActive();
}

void Node::RefreshActive() {
  const bool active = active_ && parent_->activeInHierarchy_;
  // The nodes below depend on this value only through their parents, so if it is unchanged the
  // whole subtree can be left alone.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  Component::NoteActivityChange();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive();
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->awake_) components_[i]->OnActiveChanged(active);
  }
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  component->node_ = this;
  Component::NoteActivityChange();
  return *components_.emplace_back(std::move(component));
}

std::unique_ptr<Component> Node::Release(const Component& component) {
  const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
  if (place == components_.end()) return nullptr;
  std::unique_ptr<Component> released = std::move(*place);
  components_.erase(place);
  return released;
}

void Node::Wake(Component& component) {
  // The flag is set before the call, so waking the component again from inside Awake does nothing.
  // Free clears it in the same way, which pairs one OnDestroy with one Awake.
  if (!std::exchange(component.awake_, true)) component.Awake();
}

void Node::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(Path() + " has no " + TypeName(type));
}

}  // namespace kivo
