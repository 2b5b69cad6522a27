#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "interaction/manager/kivo_interact_manager.h"
#include "support/booted_game.h"

namespace kivo {

// A booted game that goes straight into locations, with no panel in the way. Names are those of the
// content, or their last segments: "hotel/lamp" or "lamp". One that is not found throws.
class LocationTest : public BootedGame {
 protected:
  // Shows the location whose backdrop, or a folder above that, has the name. The HUD is up,
  // so its default characters are there and what is collected flies into the bag.
  static AbsKivoScene& Enter(std::string_view location);
  // Puts the camera at a world x at once.
  static void LookAt(float x);

  // A thing's row, which a test may change before the unit is built.
  static kivoUnitItem& Row(std::string_view name);
  // The oldest live unit of that name in the current scene.
  static IKivoUnit& Unit(std::string_view name);
  // A new unit in the current scene, drawn above the others.
  static IKivoUnit& Spawn(std::string_view name, Vec2 position = {});

  // The world point in the middle of the first collider on or below a node.
  static Vec2 MiddleOf(const Node& node);
  static Vec2 MiddleOf(const IKivoUnit& unit) { return MiddleOf(unit.Root()); }

  // A finger, at world points as the camera sees them now. Each call steps the frames it takes.
  void Press(Vec2 point, int finger = 0);
  void MoveTo(Vec2 point, int finger = 0);
  void Lift(int finger = 0);
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to);

 private:
  std::map<int, Vec2> fingers_;  // In pixels.
};

}  // namespace kivo
