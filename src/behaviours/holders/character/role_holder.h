#pragma once

#include "behaviours/holders/holder.h"
#include "behaviours/move/placers/role_related_placer.h"
#include "interaction/views/kivo_role_view.h"

namespace kivo {

// Makes a character the holder of what it wears and carries. Things come to it through the event
// SET_PLACER_ON_ROLE, never through the search for holders: it has no trigger and no hold areas.
class KivoHolderRoleNew : public KivoHolderDecorator, public IKivoCharacter {
 public:
  using Possession = Handle<KivoPlacerRoleRelated>;

  // Every live character and dummy, oldest first.
  static const std::vector<Handle<KivoHolderRoleNew>>& AllRoles();

  using KivoHolderDecorator::KivoHolderDecorator;
  void SetUp() override;
  void Dispose() override;

  const kivoRoleItem& KivoRoleCfg() const final;
  KivoRoleView& RoleUnitView() const { return dynamic_cast<KivoRoleView&>(UnitView()); }
  IBody& Body() const { return RoleUnitView().MainBody(); }
  bool IsLying() const;
  // A true character that neither lies nor hangs.
  bool IsUpright() const;

  void AddRoleToScene(IKivoScene& scene) final { MoveWithPossessions(&scene); }
  void RemoveRolePossessionsFromCurScene(IKivoScene&) final { MoveWithPossessions(nullptr); }

  // Of its colliders under a finger, only the one for the largest part counts.
  bool CanBeSelected(const UnitHit& current, std::span<const UnitHit> triggers) override;
  void ReOrder(int baseOrder, bool ifSaveOrder) override;
  void RemovePlacer(KivoPlacerDecoratorBase& placer) override;

  Possession Clothes;
  Possession Headwear;
  Possession LefthandItem;
  Possession RighthandItem;

 protected:
  // An item has been let go on a part of the body.
  virtual void SetPlacerOnRoleHandle(KivoPlacerRoleRelated& item, EBodyColliderType part,
                                     bool ifEffect);
  // Each first takes off what is worn, and lets that fall.
  void PutOnClothes(KivoPlacerRoleRelated& clothes, bool ifEffect);
  void PutOnHeadwear(KivoPlacerRoleRelated& headwear, bool ifEffect);
  virtual void PutOnFinishHandle(bool ifEffect);
  // Where the headwear sits on this head.
  virtual Vec2 HeadwearOffset(const IKivoUnit& headwear) const;
  // The row of that offset for any character; none if the table has none.
  static std::optional<Vec2> HeadwearOffsetFor(const IKivoUnit& headwear, int roleId);

 private:
  void Init() override {}
  void InitRoleViewCallbacks();
  void RelayPosesToBody();
  void RoleTryStandFromSeatedStateHandle();
  void LoadDefaultClothes();
  void WearClothes(int unitCfgId, EBodyColliderType part);
  void MoveWithPossessions(IKivoScene* scene);

  void Eat(KivoPlacerRoleRelated& food);
  void SetPlacerAtHand(KivoPlacerRoleRelated& item, bool left);
  void DropHandPlacer(Possession& hand);
  // Empties the hand; the item stays where it is.
  void LetGo(Possession& hand);
  void TakeOffClothes(bool ifDrop);
  void TakeOffHeadwear(bool ifDrop);
  void ResetHeadwearPos(KivoPlacerRoleRelated& headwear);
  void Keep(KivoPlacerRoleRelated& item, Possession& slot);
  // Sends a piece that was taken off to the character's feet, or to whatever is below it.
  void Discard(KivoPlacerRoleRelated& piece);
  void RemovePlacerFromHolderHandle(KivoIndex placer) override;
};

}  // namespace kivo
