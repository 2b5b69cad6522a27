/*
 * Grows flowers that can be dragged out of the soil and then grow anew. A plant goes from Origin
 * to Sprout when watered, to CanPickUp when the animation ends or more water comes, to PickedUp
 * when a drag takes its flower, and back to Origin after a pause. The field only looks for ripe
 * plants and hands over the new unit; each SoilItem runs its own cycle.
 */
#include "scene_behaviours/common_and_outdoor/hotel/flower_bed.h"

#include "engine/animation/tweens.h"
#include "engine/physics/collider.h"
#include "host/util/text.h"
#include "scene_behaviours/first_in.h"

namespace kivo {
namespace {

using SoilItem = HotelSoilField_CB::SoilItem;

constexpr int kSproutSound = 23003;
constexpr int kPickFlowerSound = 23004;

}  // namespace

SoilItem::SoilItem(Node& root)
    : colPlant(FirstIn<Collider2D>(root)),
      Root(root),
      trsOrigin(root.At("origin")),
      dbAnim(FirstIn<Armature>(root)) {
  dbAnim->OnComplete.Add(Bind(this, &SoilItem::OnAnimationEventHandler));
  ChangeSoilState(ESoilState::Origin);
  ListenUnpacked(this, HVGameEvent::TRY_TO_WATERING_SOIL,
                 Bind(this, &SoilItem::ReceiveWateringEventHandle));
}

// The plant's node is named by the row id of its flower.
int SoilItem::FlowerUnitId() const { return IntOf(Root->name); }

void SoilItem::ChangeSoilState(ESoilState state) {
  soilState = state;
  // The other two states keep the present look: a ripe plant still shows its sprout armature, and
  // PlantRoutine() clears a picked one.
  if (state != ESoilState::Origin && state != ESoilState::Sprout) return;
  trsOrigin->SetActive(state == ESoilState::Origin);
  dbAnim->GetNode().SetActive(state == ESoilState::Sprout);
  if (state == ESoilState::Sprout) {
    PlaySound(kSproutSound);
    dbAnim->Play(SPROUT_ANIM_NAME, 1);
  }
}

void SoilItem::ReceiveWateringEventHandle(Handle<Collider2D> watered) {
  // Every plant hears every watering, so each must check that its own collider is meant. Water on
  // a ripe or picked plant has no effect.
  if (watered != colPlant) return;
  if (soilState == ESoilState::Origin) {
    ChangeSoilState(ESoilState::Sprout);
  } else if (soilState == ESoilState::Sprout) {
    ChangeSoilState(ESoilState::CanPickUp);
  }
}

void SoilItem::OnAnimationEventHandler(const std::string& animation) {
  // A flower that was watered twice may have been picked before it had finished growing.
  if (animation == SPROUT_ANIM_NAME && soilState == ESoilState::Sprout) {
    ChangeSoilState(ESoilState::CanPickUp);
  }
}

void SoilItem::Pick() {
  // Set at once, so that GetItemByCollider() no longer offers this plant while the routine runs.
  ChangeSoilState(ESoilState::PickedUp);
  StartRoutine(this, PlantRoutine());
}

Routine SoilItem::PlantRoutine() {
  co_await NextFrame();
  dbAnim->GetNode().SetActive(false);
  co_await WaitRealSeconds(WAIT_DURATION);

  // Scaled to nothing before it is shown, or the soil would appear at its old size for a moment.
  trsOrigin->SetLocalScale(Vec2(0));
  trsOrigin->SetActive(true);
  const Tween growing = TweenScale(this, *trsOrigin, Vec2(TARGET_SCALE), SCALE_ANIM_DURATION);
  while (growing.IsRunning()) co_await NextFrame();
  // Comes only after the growth, so water that arrives during the pause or the scaling is ignored.
  ChangeSoilState(ESoilState::Origin);
}

void HotelSoilField_CB::SetUp() {
  for (const auto& node : At("plants").Children()) {
    // Each item lives behind its own pointer because its constructor binds callbacks to its
    // address, which must not move when the vector grows.
    Plants.push_back(std::make_unique<SoilItem>(*node));
  }
  WhenDragStarts(&HotelSoilField_CB::OnBeginDragHandle);
}

void HotelSoilField_CB::Dispose() {
  KivoCustomDecoratorBase::Dispose();
  // The plants register listeners, tweens and routines under themselves, not under the decorator,
  // so each is disposed of as well.
  for (const auto& plant : Plants) plant->Dispose();
}

bool HotelSoilField_CB::CanBeSelected(const UnitHit& current, std::span<const UnitHit>) {
  // Only a ripe plant makes the field selectable; bare soil and sprouts do not.
  return GetItemByCollider(current.value.collider) != nullptr;
}

SoilItem* HotelSoilField_CB::GetItemByCollider(const Handle<Collider2D>& collider) const {
  for (const auto& plant : Plants) {
    if (plant->colPlant == collider && plant->SoilState() == ESoilState::CanPickUp) {
      return plant.get();
    }
  }
  return nullptr;
}

void HotelSoilField_CB::OnBeginDragHandle(KivoGesture& gesture) {
  SoilItem* plant = GetItemByCollider(gesture.FirstCollider);
  // While one flower is being carried, a drag on another plant leaves that one ripe.
  if (!plant || handOver_.IsCarrying()) return;
  PlaySound(kPickFlowerSound);
  handOver_.BeginWithNew(plant->FlowerUnitId(), gesture);
  plant->Pick();
}

}  // namespace kivo
