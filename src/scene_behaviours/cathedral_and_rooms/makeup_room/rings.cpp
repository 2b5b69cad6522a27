/*
 * The table opens the ring maker and waits for its event with the chosen sprites. It then spawns a
 * ring, which hears its look through a second event, and has it placed and dropped. Taps off the
 * ring go to the lamps.
 */
#include "scene_behaviours/cathedral_and_rooms/makeup_room/rings.h"

#include "engine/physics/collider.h"
#include "host/audio/audio_module.h"
#include "interaction/units/kivo_interact_utils.h"
#include "ui/panels/gui_module.h"

namespace kivo {
namespace {

constexpr int kNewRingSound = 24003;

// The offset is local to the addon's parent, with z at 0.
void ShowAddon(SpriteRenderer& addon, SpriteRef sprite, Vec2 offset) {
  addon.SetSprite(std::move(sprite));
  addon.GetNode().SetLocalPosition(Vec3(offset, 0));
}

}  // namespace

void MakeupRoomRing_CB::SetUp() {
  colRing = At<Collider2D>("ring");
  Lights.Attach(At("lights"));
  WhenClicked(&MakeupRoomRing_CB::OnClickHandle);
  Listen(HVGameEvent::GENERATE_CUSTOM_RING, &MakeupRoomRing_CB::GenerateNewRingHandle);
}

void MakeupRoomRing_CB::OnClickHandle(KivoGesture& gesture) {
  if (gesture.FirstCollider == colRing) {
    Gui().ShowPanel(UIPanelID::RingMaker);
  } else {
    Lights.TriggerLightHandle(gesture.FirstCollider);
  }
}

void MakeupRoomRing_CB::GenerateNewRingHandle(SpriteRef gem, Vec2 gemOffset, SpriteRef band,
                                              Vec2 bandOffset) {
  // The ring must exist before the facade event, because its own SetUp starts listening for it.
  IKivoUnit& ring = KivoInteractUtils::SpawnUnit(RING_TMPL_UNIT_ID, *UnitInScene());
  Events().dispatch(HVGameEvent::UPDATE_RING_FACADE,
                    DKValue{ring.UnitIndex(), gem, gemOffset, band, bandOffset});
  // From a table ring at (4, 2) the new one starts at (2.5, 0.8). This comes before the star
  // effect and the drop, so both begin there.
  ring.Root().SetPosition(colRing->GetNode().Position() + Vec3(RING_DROP_OFFSET, 0));
  Interaction().PlayStarEffAtPos(ring.Root().Position());
  PlaySound(kNewRingSound);
  Events().dispatch(EGameEvent::UNIT_PLACE_INVALID_TRY_TO_DROP, ring.UnitIndex());
}

void RingTemplate_CB::SetUp() {
  spAddon1 = At<SpriteRenderer>("addon1");
  spAddon2 = At<SpriteRenderer>("addon2");
  // The event carries a unit index first, so that each ring takes only its own look.
  ListenMine(HVGameEvent::UPDATE_RING_FACADE, &RingTemplate_CB::UpdateRingFacadeHandle);
}

void RingTemplate_CB::UpdateRingFacadeHandle(SpriteRef gem, Vec2 gemOffset, SpriteRef band,
                                             Vec2 bandOffset) {
  ShowAddon(*spAddon1, std::move(gem), gemOffset);
  ShowAddon(*spAddon2, std::move(band), bandOffset);
}

}  // namespace kivo
