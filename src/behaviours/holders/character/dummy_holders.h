#pragma once

#include "behaviours/holders/character/role_holder.h"

namespace kivo {

// A dressing dummy: it wears clothes and headwear, without a smile or a sparkle, and that is all.
// A finger picks it only while there is something to take off.
class KivoHolderFakeRoleNew : public KivoHolderRoleNew {
 public:
  using KivoHolderRoleNew::KivoHolderRoleNew;
  bool CanBeSelected(const UnitHit&, std::span<const UnitHit>) override;

 private:
  virtual bool HasHead() const { return true; }
  virtual bool HasBody() const { return true; }
  void SetPlacerOnRoleHandle(KivoPlacerRoleRelated& item, EBodyColliderType part,
                             bool ifEffect) override;
  void PutOnFinishHandle(bool) override {}
};

class KivoHolderNoHeadEmptyBodyFakeRole final : public KivoHolderFakeRoleNew {
 public:
  using KivoHolderFakeRoleNew::KivoHolderFakeRoleNew;

 private:
  bool HasHead() const override { return false; }
};

class KivoHolderNoBodyOnlyHeadFakeRole final : public KivoHolderFakeRoleNew {
 public:
  using KivoHolderFakeRoleNew::KivoHolderFakeRoleNew;

 private:
  bool HasBody() const override { return false; }
  // Without an offset of its own it wears a hat as the first character does.
  Vec2 HeadwearOffset(const IKivoUnit& headwear) const override;
};

}  // namespace kivo
