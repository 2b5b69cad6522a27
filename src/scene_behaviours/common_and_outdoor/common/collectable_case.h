#pragma once

#include "engine/animation/animator.h"
#include "host/progress/bag_item.h"
#include "host/progress/puzzle_event.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// A case that one tap opens, and whose content a second tap flies into the bag. It draws "base",
// with the animator, the content "base/target", and "base/back_door", which ignores taps.
class Cathedralbox_CB : public KivoCustomDecoratorBase {
 public:
  enum class EBoxState { Invalid, idle, open, opened };

  static constexpr std::string_view CLOSED_ANIM = "idle";
  static constexpr std::string_view OPENNING_ANIM = "open";
  static constexpr std::string_view OPENED_ANIM = "opened";

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

  EBoxState BoxState() const { return boxState; }

 protected:
  virtual EBagItem TargetCollectedId() const { return EBagItem::HandDrum; }
  virtual EPuzzleEvent TargetCollectEvent() const {
    return EPuzzleEvent::CATHEDRAL_WOOD_CASE_HANDDRUM;
  }
  // The first load of its scene: it is closed, and ready.
  virtual void OnSceneLoadedHandle();
  // Whether a tap may act now; one that may not goes to OnClickRefused.
  virtual bool ClickCheckValidate() const { return true; }
  virtual void OnClickRefused() {}

  // It has loaded, is not opening, and has not given up its content in this run.
  bool IsReady() const { return ready_; }
  // Opens the closed case, or takes the content out of the open one.
  void UpdateState();
  // Starts to open, at the routines' next step.
  void Open();

 private:
  void OnClickHandle(KivoGesture& gesture);
  void ChangeBoxState(EBoxState state);
  Routine Opening();

  Handle<Animator> amt_box;
  Handle<Node> goInstrument;
  Handle<Collider2D> colbg;
  EBoxState boxState = EBoxState::Invalid;
  bool ready_ = false;
};

}  // namespace kivo
