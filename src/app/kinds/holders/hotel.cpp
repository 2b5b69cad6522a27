/*
 * Enters the hotel's bed and water pool as holders under their EHolderType values.
 */
#include "app/kinds/kinds.h"
#include "behaviours/holders/hotel/bed.h"
#include "behaviours/holders/hotel/water_pool.h"

namespace kivo {

void AddHotelHolders(KindRegistry& kinds) {
  kinds.Add<EHolderType::HotelBed, KivoHolderHotelBed>();
  kinds.Add<EHolderType::HotelWaterPool, KivoHolderWaterpool>();
}

}  // namespace kivo
