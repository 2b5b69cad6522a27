#pragma once

#include <optional>
#include <vector>

#include "host/progress/bag_item.h"
#include "host/progress/puzzle_event.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

class Animator;

// The statue with a place for each of three instruments. When it has them all, its plate opens on
// the cat emblem.
class KivoCathedralStatue_CB final : public KivoCustomDecoratorBase {
 public:
  enum class EStatueState { Invalid, WaitingInstruments, PlateAnimating, Solved };

  static constexpr const char* PLATE_HIDE_ANIM = "hide";
  static constexpr const char* PLATE_SHOW_ANIM = "show";
  static constexpr const char* PLATE_SHOWN_ANIM = "shown";

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

  EStatueState StatueState() const { return statueState; }

 private:
  struct InstrumentItem {
    EBagItem item = EBagItem::Invalid;
    EPuzzleEvent placed = EPuzzleEvent::Invalid;
    Handle<Collider2D> trigger;
    Handle<Node> target;  // Its picture, shown once it is placed.
  };

  void InitStatueState();
  void ChangeStatueState(EStatueState state);
  bool AllPlaced() const;
  std::optional<bool> PuzzleItemTriggerHandle(std::vector<RaycastHit2D> hits, int item);
  Routine OpenPlate();
  void OnClickHandle(KivoGesture& gesture);

  std::vector<InstrumentItem> InstrumentDict;
  Handle<Animator> amtPlate;
  Handle<Collider2D> colCat;
  EStatueState statueState = EStatueState::Invalid;
};

}  // namespace kivo
