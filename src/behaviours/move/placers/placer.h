#pragma once

#include <span>
#include <vector>

#include "interaction/decorators/behaviour_families.h"
#include "interaction/decorators/kivo_behaviour_decorator_base.h"

namespace kivo {

class KivoHolderDecorator;
struct kivoPlacerBehaviourItem;

// Hold type ids, as rows list them: a holder's two kinds of area.
inline constexpr int kNotHeld = -1;
inline constexpr int kPointHold = 0;
inline constexpr int kPolygonHold = 2;

// The name of a hold type's node, under a holder's hold root and under a placer's "placeRoot".
constexpr std::string_view HoldNodeName(int holdTypeId) {
  return holdTypeId == kPointHold ? "point" : "polygon";
}

// Puts its unit onto the topmost willing holder where a drag ends, or else has it fall, and takes
// it off its holder when it is picked up.
class KivoPlacerDecoratorBase : public KivoBehaviourDecoratorBase, public IKivoPlacer {
 public:
  static constexpr std::string_view PLACER_ROOT_NAME = "placeRoot";

  KivoPlacerDecoratorBase(std::unique_ptr<IKivoUnit> unit, int behaviourId, int resId);
  void SetUp() override;
  void Dispose() override;

  EPlacerType PlacerType() const override { return EPlacerType{KindOf(BehaviourId)}; }
  IKivoHolder* PlacerHolder() const final { return holder_.Get(); }
  int CurHoldedId() const final { return holdTypeId_; }
  void SetCurHoldedId(int holdTypeId) final { holdTypeId_ = holdTypeId; }
  bool ifPreOrder() const final { return preOrder_; }
  void SetIfPreOrder(bool preOrder) final { preOrder_ = preOrder; }
  bool IsStoredInSceneUnits() const override;

  // Changes the holder (null: to none), and tells the one before.
  void SetHolder(IKivoHolder* holder);
  // The same without a word to the one before.
  void SetPlacerHolder(IKivoHolder* holder) { holder_ = holder; }

  // The node that a single seat puts on its point.
  virtual Node& GetReplaceHolderPlacerNode() const { return TrsSortRoot(); }
  // The world points that must all lie on a holder for that hold type.
  std::vector<Vec2> CheckPoints(int holdTypeId) const;

  const kivoPlacerBehaviourItem& PlacerBehaviourCfg;

 protected:
  // Tries the hits, which come topmost first. Answers whether something took the unit.
  virtual bool CheckInputCollider(std::span<const RaycastHit2D> hits);
  // The holder that a hit is on, or null.
  virtual KivoHolderDecorator* GetHolderFilterCondition(const RaycastHit2D& hit);
  virtual void OnStartMoveDraggerHandle() { LeaveHolder(); }
  virtual void DraggerMovingHandle();
  virtual void OnUnitDragEndHandle(Ray dropRay);

  // Asks one holder to take the unit, and answers whether it did.
  bool OfferTo(KivoHolderDecorator& holder, const RaycastHit2D& hit);

 private:
  void PlacerOrDropCheck(std::vector<RaycastHit2D> hits);
  bool PlacerSetUpCheck(std::vector<RaycastHit2D> hits);
  void LeaveHolder();

  Handle<IKivoHolder> holder_;
  int holdTypeId_ = kNotHeld;
  bool preOrder_ = false;
};

class KivoPlacerNormal : public KivoPlacerDecoratorBase {
 public:
  using KivoPlacerDecoratorBase::KivoPlacerDecoratorBase;
  EPlacerType PlacerType() const override { return EPlacerType::Normal; }
};

// Loses its node "mask" for good when it is first picked up.
class KivoPlacerRemoveMask final : public KivoPlacerNormal {
 public:
  using KivoPlacerNormal::KivoPlacerNormal;

 private:
  void OnStartMoveDraggerHandle() override;
};

}  // namespace kivo
