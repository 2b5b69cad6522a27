/*
 * Raises the platform when the grid event arrives, shows the diamond if it is still to be had, and
 * puts it in the bag on a tap. animState guards the order: the event counts only in idle, and the
 * tap only in show.
 */
#include "behaviours/holders/seashore/platform_dj.h"

#include "behaviours/bag.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "host/audio/audio_module.h"
#include "host/progress/puzzle_manager.h"
#include "interaction/kinds/name_of.h"

namespace kivo {
namespace {

constexpr int kRiseSound = 25005;

}  // namespace

void KivoHolderPlatformDJ::InitNode() {
  FindMarkers(At("main"));
  colDiamond = At<Collider2D>("main/diamond");
  amtMain = At<Animator>("main");
}

void KivoHolderPlatformDJ::SetUp() {
  KivoHolderAreaDropper::SetUp();
  OnFirstLoad(&KivoHolderPlatformDJ::InitState);
  Listen(HVGameEvent::PLATFORM_GRID_RES_RIGHT, &KivoHolderPlatformDJ::GridResRightHandle);
  WhenClicked(&KivoHolderPlatformDJ::OnClickHandle);
}

void KivoHolderPlatformDJ::InitState() {
  // Read before ChangeAnimState, which decides from this flag whether the diamond shows.
  ifDiamondCollected = PuzzleDone(EPuzzleEvent::RED_DIAMOND_COLLECTED);
  ChangeAnimState(EAnimState::idle);
}

void KivoHolderPlatformDJ::ChangeAnimState(EAnimState state) {
  animState = state;
  // The enumerator's name is itself the trigger, so renaming one changes what the animator is
  // sent.
  amtMain->SetTrigger(NameOf(state));
  Diamond().SetActive(!ifDiamondCollected && state != EAnimState::idle);
}

void KivoHolderPlatformDJ::GridResRightHandle() {
  if (animState != EAnimState::idle) return;
  ChangeAnimState(EAnimState::show);
  PlaySound(kRiseSound);
  Run(Rise());
}

Routine KivoHolderPlatformDJ::Rise() {
  co_await PlayToEnd(amtMain, "show");
  // Checked after the wait, because the state is already show during the rise and a tap may have
  // collected the diamond meanwhile.
  if (!ifDiamondCollected) Interaction().PlayFlareEffAtPos(Diamond().Position());
}

void KivoHolderPlatformDJ::OnClickHandle() {
  if (animState != EAnimState::show) return;
  ifDiamondCollected = true;
  CollectIntoBag(Diamond(), EPuzzleEvent::RED_DIAMOND_COLLECTED, EBagItem::RedDiamond);
}

Node& KivoHolderPlatformDJ::Diamond() const { return colDiamond->GetNode(); }

}  // namespace kivo
