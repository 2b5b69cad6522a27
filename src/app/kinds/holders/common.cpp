/*
 * Enters the holders that belong to no single place, such as plates, slots and area droppers,
 * under EHolderType values. They share that enum with the holder lists of each place.
 */
#include "app/kinds/kinds.h"
#include "behaviours/holders/common/area_dropper.h"
#include "behaviours/holders/common/generic_holders.h"
#include "behaviours/holders/common/plates.h"
#include "behaviours/holders/common/slot_holders.h"

namespace kivo {

void AddCommonHolders(KindRegistry& kinds) {
  kinds.Add<EHolderType::AreaDropperHolder, KivoHolderAreaDropper>();
  kinds.Add<EHolderType::Normal, KivoHolderNormal>();
  kinds.Add<EHolderType::ReplaceHolder, KivoHolderReplacedOnce>();
  kinds.Add<EHolderType::Macaroon, KivoHolderMacaroon>();
  // The cover is a holder in its own right, entered apart from the plate.
  kinds.Add<EHolderType::RoundPlateCover, KivoHolderRoundPlateCover>();
  kinds.Add<EHolderType::RoundPlate, KivoHolderRoundPlate>();
  kinds.Add<EHolderType::FoodPlate, KivoHolderFoodPlate>();
  kinds.Add<EHolderType::MultiPointHolder, KivoHolderMultiPoint>();
}

}  // namespace kivo
