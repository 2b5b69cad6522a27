/*
 * Opens the door when the mole game is finished and lets the shoes behind it be collected once.
 * The event starts a routine that shows the shoes, plays the opening to its end and only then sets
 * the state to On. The saved event affects just the shoes: the door itself starts Off in each run.
 */
#include "scene_behaviours/common_and_outdoor/ready_room/mole_door.h"

#include "behaviours/bag.h"
#include "engine/animation/animator.h"
#include "engine/draw/sprite_mask.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "host/audio/audio_module.h"
#include "host/progress/puzzle_manager.h"

namespace kivo {
namespace {

constexpr const char* ON_ANIM_NAME = "on";
constexpr const char* OFF_ANIM_NAME = "off";
constexpr const char* OPEN_ANIM_NAME = "open";
constexpr int kOpenSound = 20004;

}  // namespace

void MoleDoor_CB::SetUp() {
  amtDoor = At<Animator>("door");
  colShoe = At<Collider2D>("door/shoe");
  WhenClicked(&MoleDoor_CB::OnClickHandle);
  OnFirstLoad(&MoleDoor_CB::InitDoorState);
  Listen(HVGameEvent::WhAC_A_MOLE_GAME_FINISHED, &MoleDoor_CB::TriggerDoorOpenHandle);
}

void MoleDoor_CB::ReOrder(int baseOrder, bool ifSaveOrder) {
  auto& mask = At<SpriteMask>("door");
  // Each layer goes one above the last, from base + 2. For a base of 10, the door and the back of
  // its mask get 12, the shoe 13, the door's cover 14, the front of the mask 15 and the outer
  // cover 16, which is saved as the highest.
  int order = baseOrder + 2;
  mask.SetBackSortingOrder(order);
  At<SortingGroup>("door").SetSortingOrder(order);
  At<SpriteRenderer>("door/shoe").SetSortingOrder(++order);
  At<SpriteRenderer>("door/cover").SetSortingOrder(++order);
  mask.SetFrontSortingOrder(++order);
  At<SpriteRenderer>("cover").SetSortingOrder(++order);
  SaveOrder(baseOrder, order, ifSaveOrder);
}

void MoleDoor_CB::InitDoorState() {
  ifShoeCollected = PuzzleDone(EPuzzleEvent::MOLE_SHOES_COLLECTED);
  ChangeDoorState(EDoorState::Off);
}

void MoleDoor_CB::ChangeDoorState(EDoorState state) {
  doorState = state;
  const bool open = state == EDoorState::On;
  amtDoor->SetTrigger(open ? ON_ANIM_NAME : OFF_ANIM_NAME);
  colShoe->GetNode().SetActive(open && !ifShoeCollected);
}

void MoleDoor_CB::TriggerDoorOpenHandle() {
  // doorState stays Off until the opening has ended, so the second test is what stops another
  // event from starting it twice.
  if (doorState == EDoorState::Off && !opening_.IsRunning()) opening_ = Run(Open());
}

Routine MoleDoor_CB::Open() {
  // Shown before the animation, so that the shoes are there while the door opens.
  colShoe->GetNode().SetActive(!ifShoeCollected);
  PlaySound(kOpenSound);
  if (!ifShoeCollected) Interaction().PlayFlareEffAtPos(colShoe->GetNode().Position());
  co_await PlayToEnd(amtDoor, OPEN_ANIM_NAME);
  // Sets the shoes' visibility again from ifShoeCollected, so shoes taken during the opening stay
  // hidden.
  ChangeDoorState(EDoorState::On);
}

void MoleDoor_CB::OnClickHandle(const KivoGesture& gesture) {
  if (!gesture.IsOn(colShoe)) return;
  ifShoeCollected = true;
  CollectIntoBag(colShoe->GetNode(), EPuzzleEvent::MOLE_SHOES_COLLECTED, EBagItem::Shoes);
}

}  // namespace kivo
