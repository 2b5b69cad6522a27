/*
 * Lends out instances of one template and takes them back switched off for later use. Handles move
 * between an idle and a spawned list, and instances destroyed elsewhere are dropped before Spawn
 * or Cull relies on the counts.
 */
#include "engine/resources/object_pool.h"

#include <algorithm>

namespace kivo {

ObjectPool::ObjectPool(std::string name, Template source, PoolSettings settings)
    : source_(std::move(source)), settings_(settings), root_(Node::Create(std::move(name))) {
  root_->survivesSceneLoads = true;
  while (IdleCount() < std::min(settings_.preload, settings_.limit)) AddIdle();
  StartRoutine(this, Cull());
}

ObjectPool::~ObjectPool() {
  if (root_) root_->Destroy();
}

Node* ObjectPool::Spawn() {
  ForgetDestroyed();
  if (SpawnedCount() >= settings_.limit) return nullptr;
  // An instance is made here only when none is idle, so idle and spawned together stay within the
  // limit.
  if (idle_.empty()) AddIdle();
  Node& instance = *spawned_.emplace_back(idle_.back());
  idle_.pop_back();
  instance.SetActive(true);
  return &instance;
}

void ObjectPool::Despawn(Node& instance) {
  if (std::erase(spawned_, &instance) == 0) return;
  instance.SetActive(false);
  idle_.emplace_back(instance);
}

void ObjectPool::AddIdle() {
  Node& instance = source_.Instantiate(&*root_);
  instance.SetActive(false);
  idle_.emplace_back(instance);
}

void ObjectPool::ForgetDestroyed() {
  const auto destroyed = [](const Handle<Node>& instance) { return !instance.IsLive(); };
  std::erase_if(idle_, destroyed);
  std::erase_if(spawned_, destroyed);
}

Routine ObjectPool::Cull() {
  while (true) {
    co_await WaitSeconds(settings_.cullSeconds);
    ForgetDestroyed();
    // With 10 idle, cullAbove 6 and cullPerPass 3, one pass leaves 7 and the next leaves 6.
    for (int i = 0; i < settings_.cullPerPass && IdleCount() > settings_.cullAbove; ++i) {
      idle_.back()->Destroy();
      idle_.pop_back();
    }
  }
}

}  // namespace kivo
