#pragma once

#include "behaviours/holders/common/area_dropper.h"
#include "behaviours/tip_bubble.h"

namespace kivo {

// The table at the front of the cathedral. The wall key unlocks it; from then on a tap raises or
// lowers it, and raised it shows the harp. Its drawing keeps the harp out of reach while it is
// down.
class KivoHolderCathedralFrontTable final : public KivoHolderAreaDropper {
 public:
  enum class EAnimState { Invalid, down, up, moveup, movedown };

  using KivoHolderAreaDropper::KivoHolderAreaDropper;
  void SetUp() override;

  std::string_view HoldRootPath() const override { return "main/holdRoot"; }
  bool CanBeSelected(const UnitHit& current, std::span<const UnitHit> triggers) override;

  EAnimState AnimState() const { return animState; }

 private:
  void InitNode() override { FindMarkers(At("main")); }
  // Not remembered, since the table moves.
  DKValue<Vec2, Vec2> MinMaxLine() override { return {trsMin->Position(), trsMax->Position()}; }
  // Sets the unit on the top, which may have moved during its fall.
  void DropOverHandle(KivoPlacerDecoratorBase& placer) override;

  void InitLocalState();
  void ShowLock(bool locked);
  void SetAnimState(EAnimState state);
  std::optional<bool> PuzzleItemTriggerHandle(std::vector<RaycastHit2D> hits, int item);
  void OnClickEventHandle(KivoGesture& gesture);
  void StartMoving(EAnimState tween, EAnimState target);
  Routine Move(EAnimState tween, EAnimState target);

  Handle<Collider2D> colKeyhole;
  Handle<Collider2D> colTable;
  Handle<Collider2D> colInstrument;
  Handle<Animator> amtMain;
  EAnimState animState = EAnimState::Invalid;
  bool ifInstrumentCollected = false;
  TipBubble tip_;
  RoutineHandle motion_;
};

}  // namespace kivo
