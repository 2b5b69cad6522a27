/*
 * Finds a lamp by its collider and flips it, with ChangeLightState as the one place that sets
 * state and look together. Attach has to come first; until then there are no lamps, and both
 * lookups answer false.
 */
#include "behaviours/holders/makeup_room/toggle_lamps.h"

#include <algorithm>

#include "engine/animation/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace kivo {

void ToggleLamps::Attach(const Node& container) {
  for (const auto& lamp : container.Children()) {
    // Lamps are added to those already there, so a second call with the same container would enter
    // each twice.
    lamps_.push_back({.psEff = lamp->At<ParticleSystem>("flare"),
                      .goMask = lamp->At("mask"),
                      .colLight = lamp->GetInChildren<Collider2D>()});
  }
  Refresh();
}

bool ToggleLamps::Has(const Handle<Collider2D>& collider) const {
  return std::ranges::find(lamps_, collider, &LightItem::colLight) != lamps_.end();
}

bool ToggleLamps::TriggerLightHandle(const Handle<Collider2D>& collider) {
  const auto lamp = std::ranges::find(lamps_, collider, &LightItem::colLight);
  if (lamp == lamps_.end()) return false;
  lamp->ChangeLightState(!lamp->lightState);
  return true;
}

void ToggleLamps::Refresh() {
  // Passes each lamp its own state, so nothing is switched.
  for (LightItem& lamp : lamps_) lamp.ChangeLightState(lamp.lightState);
}

void ToggleLamps::LightItem::ChangeLightState(bool lit) {
  lightState = lit;
  goMask->SetActive(lit);
  psEff->SetPlaying(lit);
}

}  // namespace kivo
