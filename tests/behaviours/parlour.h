#pragma once

#include "behaviours/holders/character/role_holder.h"
#include "host/tables/rows.h"
#include "interaction/units/kivo_roles_manager.h"
#include "support/frames.h"
#include "support/location_test.h"

namespace kivo {

// The test room with one of each general holder. Its ground is the band from y = -3 to y = -5.
class Parlour : public LocationTest {
 protected:
  static constexpr Vec2 kMidAir{0, 3};

  Parlour() { Enter("parlour"); }

  // Picks a unit up and brings its drop point to a world point, without letting go.
  void Carry(IKivoUnit& unit, Vec2 to, int finger = 0) {
    const Vec2 grip = GripOf(unit);
    Press(grip, finger);
    MoveTo(grip + Vec2(0, 0.5f), finger);
    StepFrames(8);
    MoveTo(grip + Vec2(0, 0.5f) + to - Vec2(unit.TrsDropRoot().Position()), finger);
  }
  void Put(IKivoUnit& unit, Vec2 at, int finger = 0) {
    Carry(unit, at, finger);
    Lift(finger);
  }

  // A character who stands on the ground with its feet at that point.
  KivoHolderRoleNew& Welcome(int roleId, Vec2 feet) {
    IKivoUnit& unit = KivoRolesManager::Instance().GetRolesFromPool(roleId);
    AbsKivoScene::AddRoleDataToTargetScene(&unit, *Interaction().CurScene);
    auto& role = *FindBehaviour<KivoHolderRoleNew>(unit);
    role.AddRoleToScene(*Interaction().CurScene);
    unit.Root().SetPosition(feet - unit.DropNodeOffset());
    Events().dispatch(EGameEvent::DRAGGER_MOVE_END, DKValue{unit.UnitIndex(), Ray{feet}});
    return role;
  }

  // The name of what the unit is held by or lies on; empty for nothing.
  static std::string SupportOf(IKivoUnit& unit) {
    IKivoBehaviour* below = FindBehaviour<IKivoPlacer>(unit)->PlacerHolder();
    if (!below) below = FindBehaviour<IKivoDropper>(unit)->DropperCatcher();
    if (!below) return "";
    const std::string& name = below->AsUnit().KivoUnitCfg().unitName;
    return name.substr(name.rfind('/') + 1);
  }
  static Vec2 FootOf(const IKivoUnit& unit) { return unit.TrsDropRoot().Position(); }

  // A point at which a finger picks this unit.
  static Vec2 GripOf(const IKivoUnit& unit);
};

#define EXPECT_AT(point, x, y) EXPECT_LT(glm::distance(Vec2(point), Vec2(x, y)), 0.03f)

}  // namespace kivo
