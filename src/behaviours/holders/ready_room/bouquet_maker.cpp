/*
 * Turns two matching flowers into a bouquet. A unit that is put down is compared with the held
 * ones, and the first partner with a recipe ends the search. Both flowers are then sent back
 * through events, and the bouquet is spawned where the partner was.
 */
#include "behaviours/holders/ready_room/bouquet_maker.h"

#include <algorithm>

#include "host/audio/audio_module.h"
#include "interaction/units/kivo_interact_utils.h"

namespace kivo {
namespace {

constexpr int kBouquetSound = 22008;

constexpr int kRose = 13054, kSunflower = 13055, kTulip = 13056;
constexpr int kSpringBouquet = 13072, kBridalBouquet = 13073, kSummerBouquet = 13074;

struct Recipe {
  int lower, higher, bouquet;
};
// Each pair stands here once, with the lower id first, because the lookup sorts its two ids.
constexpr Recipe kRecipes[] = {{kRose, kTulip, kBridalBouquet},
                               {kRose, kSunflower, kSummerBouquet},
                               {kSunflower, kTulip, kSpringBouquet}};

}  // namespace

// For 13056 and 13054 the sorted pair is 13054 and 13056, which gives 13073. Two flowers of one
// kind match nothing, as no recipe repeats an id.
std::optional<int> KivoHolderBouquetMaker::GetMixerBouquet(int a, int b) {
  for (const Recipe& recipe : kRecipes) {
    if (recipe.lower == std::min(a, b) && recipe.higher == std::max(a, b)) return recipe.bouquet;
  }
  return {};
}

Node* KivoHolderBouquetMaker::SetPlacerOnHolder(const RaycastHit2D& hit,
                                                KivoPlacerDecoratorBase& placer, int holdTypeId,
                                                bool ifOrder) {
  Node* area = KivoHolderAreaDropper::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  // One that falls is looked at when it has landed.
  if (area && !hit.Is(dropAreaCollider)) PutOnCheck(placer);
  return area;
}

void KivoHolderBouquetMaker::PutOnCheck(KivoPlacerDecoratorBase& placer) {
  // The newcomer may be among the held units already, but its own id never makes a pair with
  // itself.
  for (const Handle<IKivoUnit>& held : ContainedUnits().Values()) {
    if (const auto bouquetId = GetMixerBouquet(held->ConfigId(), placer.ConfigId())) {
      // Leaves the loop at once, so one newcomer makes one bouquet and is not matched again after
      // it has been sent back.
      return MakeBouquet(*bouquetId, *held, placer.UnitIndex());
    }
  }
}

void KivoHolderBouquetMaker::MakeBouquet(int bouquetId, const IKivoUnit& partner,
                                         KivoIndex newcomer) {
  // Place and index are copied before the events, since the rollback may move the partner away and
  // the bouquet still needs its old position.
  const Vec3 place = partner.Root().Position();
  const KivoIndex first = partner.UnitIndex();
  Interaction().PlaySmokeEffAtPos(place);
  Events().dispatch(EGameEvent::START_MOVE_DRAGGER, first);
  Events().dispatch(EGameEvent::START_MOVE_DRAGGER, newcomer);
  Events().dispatch(EGameEvent::ROLLBACK_TARGET_UNIT, newcomer);
  Events().dispatch(EGameEvent::ROLLBACK_TARGET_UNIT, first);

  IKivoUnit& bouquet = KivoInteractUtils::SpawnUnit(bouquetId, *UnitInScene());
  bouquet.Root().SetPosition(place);
  PlaySound(kBouquetSound);
  Events().dispatch(EGameEvent::UNIT_PLACE_INVALID_TRY_TO_DROP, bouquet.UnitIndex());
}

}  // namespace kivo
