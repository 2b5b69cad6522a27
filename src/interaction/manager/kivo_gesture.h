#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/ray.h"
#include "host/util/dk_value.h"
#include "interaction/units/kivo_index.h"

namespace kivo {

// A hit (`value`) and the unit whose collider it is on (`key`).
using UnitHit = DKValue<KivoIndex, RaycastHit2D>;

// One finger's touch. All listeners get the same record, so a change by one is seen by the next.
struct KivoGesture {
  // The units that the touch picked when it began, best first.
  std::vector<UnitHit> RaycastRes;
  // In pixels. At touch start it is corrected for a raised view; during a drag it is not.
  Vec2 ScreenPos{};
  // The collider of the best hit, if there was one.
  Handle<Collider2D> FirstCollider;
  int FingerIndex = 0;

  KivoGesture Clone() const { return *this; }

  // The unit of the best hit; no unit on empty space.
  KivoIndex FirstUnit() const { return RaycastRes.empty() ? KivoIndex{} : RaycastRes.front().key; }
  // Whether FirstCollider is `collider`. A missing collider matches nothing.
  bool IsOn(const Handle<Collider2D>& collider) const {
    return FirstCollider && FirstCollider == collider;
  }
  // Whether a listener of this address is for the gesture as it stands: for FirstUnit, or for
  // the collider that it IsOn.
  bool IsFor(std::uint64_t address) const {
    return address == FirstUnit().EventAddress() ||
           (FirstCollider && address == GrabAddress(FirstCollider.Id()));
  }

  // The address of those that only a gesture on that collider concerns; apart from units'.
  static std::uint64_t GrabAddress(ObjectId collider) {
    return std::uint64_t{1} << 63 | collider.Key();
  }
};

}  // namespace kivo
