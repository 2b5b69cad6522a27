#pragma once

#include <vector>

#include "engine/core/handle.h"

namespace kivo {

class Collider2D;
class Node;
class ParticleSystem;

// A row of small lamps that are switched one by one. Each has a collider, a lit look "mask" and
// particles "flare". They start dark.
class ToggleLamps {
 public:
  // Makes a lamp of each child, with the first collider on or below it.
  void Attach(const Node& container);

  bool Has(const Handle<Collider2D>& collider) const;
  // Switches the lamp that has this collider, and answers whether there is one.
  bool TriggerLightHandle(const Handle<Collider2D>& collider);
  // Gives each lamp the look of its state again.
  void Refresh();

 private:
  struct LightItem {
    void ChangeLightState(bool lit);

    Handle<ParticleSystem> psEff;
    Handle<Node> goMask;
    Handle<Collider2D> colLight;
    bool lightState = false;
  };

  std::vector<LightItem> lamps_;
};

}  // namespace kivo
