#pragma once

#include "behaviours/holders/holder.h"

namespace kivo {

// The instant camera. A tap on its node "cam" prints what "photoCam" sees, and the print hangs in
// its slot until it is taken. The image under "Canvas" is the viewfinder.
class KivoHolderPhotograph final : public KivoHolderDecorator {
 public:
  static constexpr int PHOTO_UNIT_ID = 12174;
  // In pixels: the picture that is read back, and the square of it that is printed.
  static constexpr Vec2 RenderTexSize{817, 560};
  static constexpr Vec2 CaptureSize{560, 560};
  static constexpr Vec3 ANIM_MOVE_OFFSET{0, -0.85f, 0};
  static constexpr float ANIM_DURATION = 1;
  static constexpr int kMostPrints = 20;

  using KivoHolderDecorator::KivoHolderDecorator;
  void SetUp() override;
  void StateReset() override { shot_.Stop(); }
  void ReOrder(int baseOrder, bool ifSaveOrder) override;

 private:
  void OnClickHandle(const KivoGesture& gesture);
  Routine TakePicture();
  void SlideOut(IKivoUnit& print);
  std::vector<Handle<IKivoUnit>> GetOrderedPlacers() override;
  void OnUnitLeft(KivoIndex print) override;

  Handle<Camera> camPhoto;
  RoutineHandle shot_;
  OrderedMap<KivoIndex, Tween> slides_;
};

}  // namespace kivo
