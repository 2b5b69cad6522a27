#pragma once

#include <optional>
#include <vector>

#include "behaviours/contents.h"
#include "behaviours/move/placers/placer.h"
#include "engine/animation/tween.h"

namespace kivo {

struct kivoHolderBehaviourItem;

// Lets other units be put onto its unit: at its point area, or anywhere in its polygon area. It
// draws what it holds, starts with the row's default units, and takes those back when used up.
//
// A kind finds its own nodes in InitNode, which runs before the default units are made, and
// subscribes in SetUp, after calling its base's.
class KivoHolderDecorator : public KivoBehaviourDecoratorBase, public IKivoHolder {
 public:
  static constexpr std::string_view HOLD_ROOT_NAME = "holdRoot";
  static constexpr float TWEEN_MOVE_DURATION = 0.5f;
  static constexpr Vec3 Common_Rollback_Offset{0, 1, 0};
  static constexpr Vec2 DefaultHolderSize{-1, -1};

  // Every live holder, oldest first.
  static const std::vector<Handle<KivoHolderDecorator>>& AllHolders();

  KivoHolderDecorator(std::unique_ptr<IKivoUnit> unit, int behaviourId, int resId);
  void SetUp() override;
  // Disposes what it holds as well.
  void Dispose() override;

  EHolderType HolderType() const override { return EHolderType{KindOf(BehaviourId)}; }
  const TriggerShape& TriggerInfo() const final { return trigger_; }
  Vec2 HolderSize() const final;
  std::string_view HoldRootPath() const override { return HOLD_ROOT_NAME; }
  UnitDict& ContainedUnits() final { return contents_.Table(); }

  bool GetHolderFilterCondition(const RaycastHit2D& hit) override;
  bool CanPlacerPutOnThisHolder(IKivoPlacer& placer, int& validHoldId) override;
  Node* SetPlacerOnHolder(const RaycastHit2D& hit, KivoPlacerDecoratorBase& placer, int holdTypeId,
                          bool ifOrder) override;
  void RemovePlacer(KivoPlacerDecoratorBase& placer) override { Forget(placer.UnitIndex()); }

  void ReOrder(int baseOrder, bool ifSaveOrder) override;
  // Has its scene, if it is in one, draw it and what it holds in the right order again.
  void ReorderInScene();
  void ChangeCurSceneToTargetScene(IKivoScene& scene) override;

  const kivoHolderBehaviourItem& HolderBehaviourCfg;
  // Empty if the view has no node at HoldRootPath.
  Handle<Node> HoldRoot;
  // By hold type id, the node that the units held that way hang under.
  OrderedMap<int, Handle<Node>> UsedHoldRootDict;

 protected:
  // Finds the trigger and the hold areas, then runs InitNode and InitDefaultHoldedPlacers.
  virtual void Init();
  virtual void InitNode() {}
  virtual void InitDefaultHoldedPlacers();
  // Places one new default unit, and answers the local position that it is rolled back to.
  virtual Vec3 PlaceDefault(KivoPlacerDecoratorBase& placer, int holdTypeId, Vec3 localPos);

  virtual bool CanPlacerSizeAdaptHolderSize(const IKivoUnit& placer) const;
  virtual void SetPointTypeHolderPlacerPos(KivoPlacerDecoratorBase& placer, Node& holdRoot);
  // A unit that this holder holds is being picked up.
  virtual void RemovePlacerFromHolderHandle(KivoIndex placer) { Forget(placer); }
  // The unit has left, in whatever way: picked up, moved to another holder, or disposed.
  virtual void OnUnitLeft(KivoIndex) {}

  // Takes a default unit back to its place, with a puff of smoke unless told or from elsewhere.
  virtual void RollbackUnitInternal(IKivoUnit& unit, std::optional<bool> ifSmoke);
  virtual void OnBeforeRollbackHandle(IKivoUnit&) {}

  // Numbers the held units upward from `baseOrder`, and answers the last order given.
  virtual int ReOrderHoldedUnits(int baseOrder);
  // Back to front.
  virtual std::vector<Handle<IKivoUnit>> GetOrderedPlacers();

  // The row's lists allow the unit, and holding it would not make anything hold itself.
  bool Admits(const IKivoUnit& unit) const;
  // It admits the unit, has room for one more, and the unit is listed or small enough.
  bool HasRoomFor(const IKivoUnit& unit);
  // Parents, records and scales the placer where it stands. Null if there is no such area.
  Node* Hold(KivoPlacerDecoratorBase& placer, int holdTypeId);

  // Where a default unit belongs.
  struct Home {
    int holdTypeId = kNotHeld;
    Vec3 localPos{};
  };
  // By the id of the unit's row.
  OrderedMap<int, Home> DefaultRollbackDict;
  // The move of each unit that is on its way home.
  OrderedMap<KivoIndex, Tween> rollbackMoves_;

 private:
  void AddDefaultUnit(std::string_view item);
  void Forget(KivoIndex unit);

  TriggerShape trigger_;
  Contents contents_{Decorator()};
  std::vector<int> validUnitIds_;
};

// A holder that a finger never picks, so that a drag from it scrolls the view.
class UntouchableHolder : public KivoHolderDecorator {
 public:
  using KivoHolderDecorator::KivoHolderDecorator;
  bool CanBeSelected(const UnitHit&, std::span<const UnitHit>) override { return false; }
};

}  // namespace kivo
