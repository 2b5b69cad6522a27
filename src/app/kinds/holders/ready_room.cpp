/*
 * Enters the ready room's holders, including the bouquet maker and gift area, under EHolderType
 * values.
 */
#include "app/kinds/kinds.h"
#include "behaviours/holders/ready_room/bouquet_maker.h"
#include "behaviours/holders/ready_room/gift_area.h"
#include "behaviours/holders/ready_room/hiding_places.h"
#include "behaviours/holders/ready_room/toy_car.h"

namespace kivo {

void AddReadyRoomHolders(KindRegistry& kinds) {
  kinds.Add<EHolderType::ReadyroomCrown, KivoHolderCrown>();
  // The car and its role place are separate holders, so a change to one pairing leaves the other
  // alone.
  kinds.Add<EHolderType::ReadyroomCarRole, KivoHolderReadyroomCarRole>();
  kinds.Add<EHolderType::ReadyroomCar, KivoHolderReadyroomCar>();
  kinds.Add<EHolderType::ReadyroomDesk, KivoHolderReadyroomDesk>();
  kinds.Add<EHolderType::BouquetMaker, KivoHolderBouquetMaker>();
  kinds.Add<EHolderType::GiftArea, KivoHolderGiftArea>();
}

}  // namespace kivo
