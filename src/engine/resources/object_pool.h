#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/resources/template.h"
#include "engine/routines/routine.h"

namespace kivo {

struct PoolSettings {
  int preload = 0;                              // Instances made in advance.
  int limit = std::numeric_limits<int>::max();  // The most instances, idle or in use.
  // Every `cullSeconds`, up to `cullPerPass` of the idle instances above `cullAbove` are destroyed.
  int cullAbove = std::numeric_limits<int>::max();
  float cullSeconds = 60;
  int cullPerPass = 1;
};

// Reuses the instances of one template. They live under a root node with the pool's name, which
// survives scene loads and goes with the pool.
class ObjectPool final : public Object {
 public:
  ObjectPool(std::string name, Template source, PoolSettings settings);
  ~ObjectPool() override;

  // An active instance, as its last user left it; null at the limit.
  Node* Spawn();
  // Deactivates an instance and keeps it for reuse. Ignores one that is not in use.
  void Despawn(Node& instance);

  int IdleCount() const { return static_cast<int>(idle_.size()); }
  int SpawnedCount() const { return static_cast<int>(spawned_.size()); }

 private:
  void AddIdle();
  void ForgetDestroyed();
  Routine Cull();

  Template source_;
  PoolSettings settings_;
  Handle<Node> root_;
  std::vector<Handle<Node>> idle_;
  std::vector<Handle<Node>> spawned_;
};

}  // namespace kivo
