#pragma once

#include "behaviours/tip_bubble.h"
#include "host/progress/puzzle_event.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// The bubble "main" of something locked. It ends when TRIGGER_LOCKED_TIPS names the row's bag item.
class CathedralDoorTip_CB : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 protected:
  // The step after which no hint is needed.
  virtual EPuzzleEvent TargetPuzzleEvent() const { return EPuzzleEvent::CATHEDRAL_DOOR_UNLOCKED; }
  virtual void ReceiveTriggerHandle(int bagItem);

  TipBubble bubble_;
};

}  // namespace kivo
