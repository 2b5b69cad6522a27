#pragma once

#include <optional>

#include "behaviours/move/draggers/dragger.h"

namespace kivo {

// Passes a drag that started on one unit to another, usually one made for the purpose, and then
// forwards that finger's steps and end by itself. A member of the behaviour that was touched:
//
//   if (!handOver_.IsCarrying()) handOver_.BeginWithNew(kCake, gesture);
class DragHandOver final : public Object {
 public:
  DragHandOver();

  // Lets go of any unit that it still carries, and starts the drag of `unit`.
  void Begin(IKivoUnit& unit, const KivoGesture& gesture);
  // The same for a new unit at the finger, which appears with a sparkle.
  void BeginWithNew(int unitCfgId, const KivoGesture& gesture);
  bool IsCarrying() const { return gesture_.has_value(); }

 private:
  bool Track(const KivoGesture& report);
  void End();

  Handle<KivoDraggerDecorator> draggerUnit_;
  std::optional<KivoGesture> gesture_;
};

// A new unit of the current scene, at the gesture's finger.
IKivoUnit& SpawnUnderFinger(int unitCfgId, const KivoGesture& gesture);

}  // namespace kivo
