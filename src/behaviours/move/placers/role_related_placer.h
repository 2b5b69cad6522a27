#pragma once

#include "behaviours/move/fall.h"
#include "behaviours/move/placers/placer.h"
#include "interaction/views/body/body.h"

namespace kivo {

class KivoDropperDecorator;
class KivoHolderAreaDropper;
class KivoHolderRoleNew;

// For what a character can wear, hold or eat: it looks for a character under the drop point before
// it tries the ordinary holders.
class KivoPlacerRoleRelated : public KivoPlacerDecoratorBase {
 public:
  using KivoPlacerDecoratorBase::KivoPlacerDecoratorBase;
  void SetUp() override;
  void Dispose() override;
  EPlacerType PlacerType() const final { return EPlacerType::RoleRelatedPlacer; }

  // Whether it is falling to a character's feet.
  bool IsFalling() const { return fallToFeet_.IsRunning(); }

  bool ifClothes = false;
  bool ifHeadwear = false;
  bool ifHandheld = false;
  bool ifEatable = false;

 protected:
  bool CheckInputCollider(std::span<const RaycastHit2D> hits) override;
  void OnStartMoveDraggerHandle() override;
  // It has entered or left a hand, in which it is smaller and stays upright.
  virtual void UpdateUnitHandheldStateHandle(bool held);
  // Whether a drop on the middle of a body is meant for that body.
  virtual bool SuitsWholeBody() const { return ifHeadwear || ifClothes; }

 private:
  void DraggerMovingHandle() override;
  void OnUnitDragEndHandle(Ray dropRay) override;

  // Offers the unit to the first character that is hit where it suits. Answers whether it was
  // taken.
  bool PutOnRoleCheck(std::span<const RaycastHit2D> hits);
  // Mouth before left hand before right hand before whole body; Invalid if none suits.
  EBodyColliderType BestPartHit(const IBody& body, std::span<const RaycastHit2D> hits) const;
  bool IsWelcomeOn(const KivoHolderRoleNew& role) const;
  void RoleRelatedItemDropBesidesFootHandle(Handle<KivoHolderDecorator> role,
                                            Handle<KivoHolderDecorator> ground, int holdTypeId,
                                            Vec3 rolePos);
  Routine HandheldRoutine();
  // On the floor, or on a surface that what is let go over it falls onto, such as a shelf, and
  // still: neither held by a finger, nor falling, nor worn, nor kept in any other holder.
  bool LiesOnTheGround();

  Fall fallToFeet_;
  // What that rule asks of the unit's dropper and of its holder, which it asks every frame; each
  // is looked up again only when it changes.
  struct GroundLookups {
    bool dropperFound = false;
    Handle<KivoDropperDecorator> dropper;
    Handle<IKivoHolder> holder;
    const KivoHolderAreaDropper* surface = nullptr;  // The holder, if it is such a surface.
    bool isFloor = false;
  } ground_;
  RoutineHandle handStateRoutine_;
};

// Whether the placer is one that a character can eat.
bool IsEatablePlacer(IKivoPlacer& placer);

}  // namespace kivo
