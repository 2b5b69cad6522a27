/*
 * Pairs EDraggerType values with the classes that handle dragging, for clothes, characters, cups,
 * balloons and more. This is the first list RegisterKinds runs. The registry key is a typed
 * enumerator, so Normal here stays distinct from the Normal of placers, droppers and holders.
 */
#include "app/kinds/kinds.h"
#include "behaviours/move/draggers/balloon_dragger.h"
#include "behaviours/move/draggers/containers.h"
#include "behaviours/move/draggers/effect_dragger.h"
#include "behaviours/move/draggers/ingredients.h"
#include "behaviours/move/draggers/pourers.h"
#include "behaviours/move/draggers/role_dragger.h"
#include "behaviours/move/draggers/tree_sprite.h"

namespace kivo {

void AddDraggers(KindRegistry& kinds) {
  kinds.Add<EDraggerType::ClothesDragger, KivoDraggerClothesNew>();
  kinds.Add<EDraggerType::HeadwearDragger, KivoDraggerHeadwearNew>();
  kinds.Add<EDraggerType::RoleDragger, KivoDraggerRole>();
  kinds.Add<EDraggerType::Normal, KivoDraggerNormal>();
  kinds.Add<EDraggerType::TreeSprite, KivoDraggerTreeSprite>();
  kinds.Add<EDraggerType::MixerCup, KivoDraggerMixerCup>();
  kinds.Add<EDraggerType::MixerIngredient, KivoDraggerFruitMixerIngredient>();
  kinds.Add<EDraggerType::MixerJuiceCup, KivoDraggerJuiceCup>();
  kinds.Add<EDraggerType::Drinkable_WaterContainer_WCShowhide_Dragger,
            KivoDraggerDrinkableWCShowhide>();
  kinds.Add<EDraggerType::TeapotDragger, KivoDraggerTeapot>();
  kinds.Add<EDraggerType::EffectDragger, KivoDraggerEffect>();
  // The pairing decides, not the likeness of names: a dragger of type HotelWaterCan gets
  // KivoDraggerGardenSeedBag.
  kinds.Add<EDraggerType::HotelWaterCan, KivoDraggerGardenSeedBag>();
  kinds.Add<EDraggerType::HotelPetal, KivoDraggerHotelPetal>();
  kinds.Add<EDraggerType::SeashoreCoffeeCup, KivoDraggerSeashoreCoffeeCup>();
  kinds.Add<EDraggerType::ChargableBalloon, KivoDraggerChargableBalloon>();
  kinds.Add<EDraggerType::FakeRoleDragger, KivoDraggerFakeRole>();
  // The two part-body fakes have draggers of their own, apart from FakeRoleDragger, and matching
  // holders are entered in AddCharacterHolders.
  kinds.Add<EDraggerType::EmptyHeadNoBodyFakeRole, KivoDraggerNoBodyEmptyHeadFakeRole>();
  kinds.Add<EDraggerType::EmptyBodyNoHeadFakeRole, KivoDraggerNoHeadEmptyBody>();
}

}  // namespace kivo
