/*
 * Keeps two groups of holders from being filled at the same time by switching their colliders. At
 * each load the groups gather their holders from the scene, and Check() then compares them at
 * intervals. A group's `state` remembers the last switch, so that colliders are touched only when
 * something has to change.
 */
#include "scene_behaviours/common_and_outdoor/common/holder_groups.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "host/util/text.h"

namespace kivo {
namespace {

std::vector<int> UnitIdsOf(std::string_view list) {
  std::vector<int> ids;
  for (const std::string_view id : SplitAt(list, ';')) ids.push_back(IntOf(id));
  return ids;
}

}  // namespace

void MultiHolderSycnCtrl_CB::SetUp() {
  a_.ids = UnitIdsOf(CustomBehaviourCfg.relatedStrVals.at(0));
  b_.ids = UnitIdsOf(CustomBehaviourCfg.relatedStrVals.at(1));
  OnEveryLoad([this] {
    a_.FindHolders(*UnitInScene());
    b_.FindHolders(*UnitInScene());
  });
  EveryFrame(&MultiHolderSycnCtrl_CB::Check);
}

void MultiHolderSycnCtrl_CB::Check() {
  // Nothing is switched until both groups have found as many holders as they list ids.
  if (Time::FrameCount() % CHECK_RATE != 0 || !a_.IsComplete() || !b_.IsComplete()) return;
  const bool aHolds = a_.HoldsSomething();
  const bool bHolds = b_.HoldsSomething();
  if (aHolds != bHolds) {
    Group& empty = aHolds ? b_ : a_;
    if (empty.state) empty.SetHolderState(false);
  } else if (!aHolds && !(a_.state && b_.state)) {
    a_.SetHolderState(true);
    b_.SetHolderState(true);
  }
}

void MultiHolderSycnCtrl_CB::Group::FindHolders(IKivoScene& scene) {
  // Without this, a second entry would add the holders again and IsComplete() would fail on the
  // count.
  holders.clear();
  for (const auto& [index, unit] : scene.SceneUnitDict()) {
    if (unit && std::ranges::count(ids, unit->ConfigId()) > 0) {
      holders.emplace_back(FindBehaviour<IKivoHolder>(unit));
    }
  }
  state = !HoldsSomething();
}

bool MultiHolderSycnCtrl_CB::Group::HoldsSomething() const {
  return std::ranges::any_of(holders, [](const Handle<IKivoHolder>& holder) {
    return !holder->ContainedUnits().IsEmpty();
  });
}

void MultiHolderSycnCtrl_CB::Group::SetHolderState(bool on) {
  state = on;
  for (const Handle<IKivoHolder>& holder : holders) {
    const Node& root = holder->AsUnit().Root();
    // Colliders on inactive nodes are included, so a part that is shown later already has the
    // right setting.
    for (const auto& collider : root.AllInChildren<Collider2D>(Inactive::Include)) {
      collider->SetEnabled(on);
    }
  }
}

}  // namespace kivo
