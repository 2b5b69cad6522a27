#pragma once

#include "behaviours/holders/common/area_dropper.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// What the niche needs to know of the statue that stands on it.
class BearStatueBehaviour : public KivoCustomDecoratorBase {
 public:
  enum class EBearState { Invalid, idle, move, show };

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  virtual EBearState BearState() const = 0;

  // The part that rises.
  Handle<Node> trsMain;
};

// The niche under the dancing bear, with a diamond in it. It appears when the statue starts to
// rise, and rises with it.
class KivoHolderBearStatueArea final : public KivoHolderAreaDropper {
 public:
  using KivoHolderAreaDropper::KivoHolderAreaDropper;
  void SetUp() override;

  bool CanBeSelected(const UnitHit& current, std::span<const UnitHit>) override;
  // Not while it rises: a thing would fall to where the niche was, out of sight.
  bool CanPlacerPutOnThisHolder(IKivoPlacer& placer, int& validHoldId) override;

 private:
  void OnSceneLoadedHandle();
  void UpdateHandle();
  void BearMoveOverHandle();
  void OnClickHandle(KivoGesture& gesture);

  Handle<Collider2D> colDiamond;
  bool ifDiamondCollected = false;
  bool risen_ = false;
  Vec3 originPos{};
  Handle<BearStatueBehaviour> statueIns;  // Empty until the first load.
  Vec3 startSyncPos{};
};

}  // namespace kivo
