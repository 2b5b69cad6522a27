#pragma once

#include "engine/core/delegate.h"
#include "engine/core/math.h"

namespace kivo {

// What the interaction manager needs of the panels, which the application plugs in.
class IInteractionUi {
 public:
  virtual ~IInteractionUi() = default;

  // Called every frame with the scene camera's world position.
  virtual void MoveUiCamera(Vec3 position) = 0;
  // World units to a pixel of the canvas.
  virtual float CanvasScale() const = 0;
  // Shows the loading panel, which runs `finishHandle` when it is done.
  virtual void FakeLoad(Action finishHandle) = 0;

  static void Plug(std::unique_ptr<IInteractionUi> ui);
  // What was plugged in; until then, a screen without panels, whose loading takes no time.
  static IInteractionUi& Current();
};

}  // namespace kivo
