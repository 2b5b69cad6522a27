#pragma once

#include "behaviours/holders/holder.h"
#include "behaviours/move/fall.h"

namespace kivo {

// A holder with a collider "droparea": a unit let go over that falls onto the line from the node
// "min" to the node "max", a shelf board or a water surface. One unit falls at a time.
class KivoHolderAreaDropper : public UntouchableHolder {
 public:
  using UntouchableHolder::UntouchableHolder;
  void Dispose() override;

  // Also for the kinds built on it.
  EHolderType HolderType() const override { return EHolderType::AreaDropperHolder; }

  // Whether that unit is on its way down to the line.
  bool IsLettingFall(KivoIndex unit) const { return unit == falling_ && fall_.IsRunning(); }

  bool GetHolderFilterCondition(const RaycastHit2D& hit) override;
  bool CanPlacerPutOnThisHolder(IKivoPlacer& placer, int& validHoldId) override;
  Node* SetPlacerOnHolder(const RaycastHit2D& hit, KivoPlacerDecoratorBase& placer, int holdTypeId,
                          bool ifOrder) override;

 protected:
  void InitNode() override { FindMarkers(Root()); }
  // For a kind whose three nodes stand elsewhere than under the root.
  void FindMarkers(const Node& parent);

  // The landing line's ends, as they were when first asked for.
  virtual DKValue<Vec2, Vec2> MinMaxLine();
  virtual Vec2 GetDropPoint(Vec2 originPos);
  // A unit has come to rest on the line.
  virtual void DropOverHandle(KivoPlacerDecoratorBase&) {}
  void OnUnitLeft(KivoIndex unit) override;

  Handle<Node> trsMin;
  Handle<Node> trsMax;
  Handle<Collider2D> dropAreaCollider;

 private:
  std::optional<DKValue<Vec2, Vec2>> minMaxLine_;
  Fall fall_;
  KivoIndex falling_;
};

}  // namespace kivo
