/*
 * Moves a wall off a ladder, either when the star puzzle is solved or, once that is on record, at
 * a plain tap. InitLadderState picks which of the two colliders, plaque or wall, takes taps. Both
 * ways meet in SlideWallAway, and AnimRoutine blocks all taps until it ends. Nothing here responds
 * while the main door is closed.
 */
#include "scene_behaviours/cathedral_and_rooms/cathedral/hide_ladder.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "host/audio/audio_module.h"
#include "host/progress/puzzle_manager.h"
#include "scene_behaviours/cathedral_and_rooms/cathedral/cathedral_sounds.h"
#include "scene_behaviours/cathedral_and_rooms/cathedral/doors.h"
#include "ui/minigames/ui_star_puzzle.h"
#include "ui/panels/gui_module.h"
#include "ui/screens/ui_loading.h"

namespace kivo {
namespace {

constexpr int kHiddenRoom = 17;

}  // namespace

void CathedralHideLadder_CB::SetUp() {
  amtLadder = At<Animator>();
  colLadder = At<Collider2D>("ladder");
  colPuzzle = At<Collider2D>("puzzle");
  colWall = At<Collider2D>("puzzle/wall");
  WhenClicked(&CathedralHideLadder_CB::OnClickHandle);
  OnFirstLoad(&CathedralHideLadder_CB::InitLadderState);
  Listen(HVGameEvent::UPDATE_CATHEDRAL_CAGE_STATE, [this](bool open) { ifCageUnlocked = open; });
}

void CathedralHideLadder_CB::InitLadderState() {
  const bool solved = PuzzleDone(EPuzzleEvent::CATHEDRAL_STARPUZZLE_SOLVED);
  // Saved progress gives the starting value, and the event heard in SetUp keeps it current during
  // the run.
  ifCageUnlocked = PuzzleDone(EPuzzleEvent::CATHEDRAL_CAGE_ALL_DIAMOND_TRIGGERED);
  ChangeDoorState(EDoorState::On);
  // Just one of these two is enabled: the plaque before the puzzle is solved, the wall after.
  colPuzzle->SetEnabled(!solved);
  colWall->SetEnabled(solved);
}

void CathedralHideLadder_CB::ChangeDoorState(EDoorState state) {
  doorState = state;
  amtLadder->SetTrigger(state == EDoorState::Off ? HIDDEN_ANIM_NAME : SHOWN_ANIM_NAME);
  colLadder->SetEnabled(state == EDoorState::Off);
}

void CathedralHideLadder_CB::OnClickHandle(KivoGesture& gesture) {
  if (!CathedralLockedDoor_CB::IsOpen() || AnimRoutine.IsRunning()) return;
  if (gesture.IsOn(colLadder)) {
    // The scene change is handed to the loading screen as a callback, not made here.
    UILoading::FakeLoad(Bind(this, [] { Interaction().ChangeToScene(kHiddenRoom); }));
  } else if (gesture.IsOn(colPuzzle) && ifCageUnlocked) {
    Gui().ShowPanel(UIPanelID::StarPuzzle,
                    DStarPuzzle{Bind(this, &CathedralHideLadder_CB::OnPuzzleSolved)});
  } else if (gesture.IsOn(colWall) && doorState == EDoorState::On) {
    AnimRoutine = Run(SlideWallAway());
  }
}

void CathedralHideLadder_CB::OnPuzzleSolved() {
  Interaction().PlaySmokeEffAtPos(colWall->GetNode().Position());
  // The puzzle's callback does not pass through OnClickHandle, so it needs its own check against a
  // second slide.
  if (!AnimRoutine.IsRunning()) AnimRoutine = Run(SlideWallAway());
}

Routine CathedralHideLadder_CB::SlideWallAway() {
  // The ladder is enabled before the wall has moved, but OnClickHandle drops taps while
  // AnimRoutine runs, so it cannot be used until the slide is over.
  colLadder->SetEnabled(true);
  colWall->SetEnabled(false);
  colPuzzle->SetEnabled(false);
  // A tap in a later run comes through here too, when the event is already done.
  MarkPuzzleDone(EPuzzleEvent::CATHEDRAL_STARPUZZLE_SOLVED);
  PlaySound(kCathedralDoorSound);
  co_await PlayToEnd(amtLadder, HIDE_ANIM_NAME);
  co_await NextFrame();
  // doorState stays On during the slide and turns Off only here, together with the "hidden"
  // animation.
  ChangeDoorState(EDoorState::Off);
}

}  // namespace kivo
