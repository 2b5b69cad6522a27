#pragma once

#include <set>

#include "engine/core/object.h"
#include "interaction/units/kivo_index.h"

namespace kivo {

class IKivoScene;
class IKivoUnit;

// What a child would find amiss once every finger has lifted and motion has ended. Each check
// throws ScriptError for the first fault.
class Inspector : public Object {
 public:
  // Long enough for the longest fall, and for food to be chewed and come back.
  static constexpr float kSettleSeconds = 4;

  // Knows from now on which units have been picked up. The others may stand where their room put
  // them.
  Inspector();

  // Whether a finger has picked the unit up since then.
  bool HasMoved(KivoIndex unit) const { return moved_.contains(unit); }

  // Movable units in sight rest on something, and can still be touched.
  void InspectUnits() const;
  // That, and the checks below.
  void InspectAll() const;

 private:
  std::string_view FaultOf(IKivoUnit& unit, IKivoScene& scene) const;

  std::set<KivoIndex> moved_;
};

// The bag lists what is saved, and no character is lost or in two places.
void InspectHud();
// The map is in sight exactly when no location is played, and then nothing lies on it.
void InspectPanels();

}  // namespace kivo
