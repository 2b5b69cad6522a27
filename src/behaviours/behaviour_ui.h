#pragma once

#include <memory>
#include <optional>

#include "engine/core/delegate.h"
#include "engine/core/math.h"

namespace kivo {

class IKivoUnit;

// What behaviours need of the HUD and the panels, which the application plugs in.
class IBehaviourUi {
 public:
  virtual ~IBehaviourUi() = default;

  // Whether the character drawer stands open, at rest, and takes input.
  virtual bool IsDrawerReady() const = 0;
  // The world point on the drawer under a screen point; none if that is outside the drawer.
  virtual std::optional<Vec3> PointOnDrawer(Vec2 screenPos) const = 0;
  // Takes a character into the drawer; its neighbours slide aside, or jump there.
  virtual void AddRoleAtPos(IKivoUnit& role, Vec3 worldPos) = 0;
  virtual void AddRoleAtPosImmediately(IKivoUnit& role, Vec3 worldPos) = 0;

  // Flies a trail into the bag from a point in pixels from the screen's centre, then runs `finish`.
  virtual void PlayFlowEff(Vec2 pos, Action finish) = 0;

  // The object layer of the canvas, to which a character goes while it is over the open drawer.
  virtual int UILayer() const = 0;

  virtual void ShowPictureHint(int index, Action closeHandle) = 0;
  virtual void ShowTubePuzzle() = 0;

  static void Plug(std::unique_ptr<IBehaviourUi> ui);
  // Throws if nothing is plugged in.
  static IBehaviourUi& Current();
  static bool IsPlugged();
};

}  // namespace kivo
