#pragma once

#include <array>

#include "behaviours/move/draggers/hand_over.h"
#include "engine/animation/armature.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// Stands in the fountain while the water runs, with a present in each hand. A drag takes a present
// away, and that hand stays empty for the rest of the run.
class HiddenroomGiraffe_CB final : public KivoCustomDecoratorBase {
 public:
  static constexpr std::string_view LEFT_HAND_BONE_NAME = "lh";
  static constexpr std::string_view RIGHT_HAND_BONE_NAME = "rh";

  // Each is named like its animation. The presents are held out in hd1.
  enum class EGiraffeState { Invalid, hd1, hd2, hd3 };

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;
  void Dispose() override;

  EGiraffeState GiraffeState() const { return animState; }
  void SetGiraffeState(EGiraffeState state);

 private:
  static constexpr int kLeftPresent = 120025, kRightPresent = 120026;

  struct Hand {
    std::string_view node;  // Shows the present and takes the touch.
    int present = 0;        // A unit row.
    bool taken = false;
  };

  void HiddenRoomFountainStateUpdateHandle(bool running);
  void OnBeginDragHandle(const KivoGesture& gesture);

  Handle<Armature> dbGiraffe;
  std::array<Hand, 2> hands_ = {
      {{LEFT_HAND_BONE_NAME, kLeftPresent}, {RIGHT_HAND_BONE_NAME, kRightPresent}}};
  EGiraffeState animState = EGiraffeState::Invalid;
  DragHandOver handOver_;
};

}  // namespace kivo
