/*
 * Enters the lawn's holders under EHolderType values: the fruit mixer, the photo places and the
 * rocking chair. The ingredients and cups for the mixer are draggers, entered in AddDraggers.
 */
#include "app/kinds/kinds.h"
#include "behaviours/holders/lawn/fruit_mixer.h"
#include "behaviours/holders/lawn/photo_seats.h"
#include "behaviours/holders/lawn/photo_shelf.h"
#include "behaviours/holders/lawn/photograph.h"

namespace kivo {

void AddLawnHolders(KindRegistry& kinds) {
  kinds.Add<EHolderType::FruitMixer, KivoHolderFruitMixer>();
  kinds.Add<EHolderType::LawnPhotographArea, KivoHolderLawnPhotographArea>();
  kinds.Add<EHolderType::Photograph, KivoHolderPhotograph>();
  kinds.Add<EHolderType::LawnRockingChair, KivoHolderRockingChair>();
  kinds.Add<EHolderType::LawnPhotoShelf, KivoHolderPhotoShelf>();
}

}  // namespace kivo
