#pragma once

#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// The painting that a tap slides up out of its frame, off the flute and the rolled paper that
// shows the order of the window's panes. Every run starts with the painting in place.
class CathedralWallpaint_CB final : public KivoCustomDecoratorBase {
 public:
  enum class EPaintType { Invalid, Close, Openning, Opened };

  static constexpr float WALLPAINT_TARGET_Y_POS = 3.03f;
  static constexpr float PAINT_ANIM_DURATION = 4;

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;
  void ReOrder(int baseOrder, bool ifSaveOrder) override;

 private:
  void InitFluteState();
  void OnClickHandle(KivoGesture& gesture);
  Routine PaintRoutine();
  void SlideAway();

  Handle<Collider2D> colFlute;
  Handle<Collider2D> colRoll;
  Handle<Collider2D> colMain;
  EPaintType paintState = EPaintType::Invalid;
  int process = 0;  // 1 waits for a tap, 2 has had one.
};

}  // namespace kivo
