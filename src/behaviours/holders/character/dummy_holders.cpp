/*
 * Narrows the character holder to a dummy that can only be dressed. The subclasses switch off the
 * head or the body, and the placing code asks them before it puts anything on.
 */
#include "behaviours/holders/character/dummy_holders.h"

#include "host/tables/data_manager.h"

namespace kivo {

bool KivoHolderFakeRoleNew::CanBeSelected(const UnitHit&, std::span<const UnitHit>) {
  return Headwear || Clothes;
}

void KivoHolderFakeRoleNew::SetPlacerOnRoleHandle(KivoPlacerRoleRelated& item,
                                                  EBodyColliderType part, bool ifEffect) {
  if (part != EBodyColliderType::WholeBody) return;
  // An item for a part that the dummy lacks passes both tests and is not put on.
  if (item.ifHeadwear && HasHead()) {
    PutOnHeadwear(item, ifEffect);
  } else if (item.ifClothes && HasBody()) {
    PutOnClothes(item, ifEffect);
  }
}

Vec2 KivoHolderNoBodyOnlyHeadFakeRole::HeadwearOffset(const IKivoUnit& headwear) const {
  if (const auto own = HeadwearOffsetFor(headwear, KivoRoleCfg().id)) return *own;
  // Needs at least one character in the table. If that one has no offset for this headwear either,
  // the result is zero.
  const int firstRoleId = DataManager::Instance().p_kivoRole.Dict.begin()->first;
  return HeadwearOffsetFor(headwear, firstRoleId).value_or(Vec2{});
}

}  // namespace kivo
