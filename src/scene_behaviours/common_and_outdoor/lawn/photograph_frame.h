#pragma once

#include <string>

#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// A picture frame. A tap on a child of its node "label" plays the animator's state of that name;
// one of those uncovers the key of the lamp box.
class LawnPhotographFrame_CB final : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  void InitFrameState();
  void OnClickHandle(const KivoGesture& gesture);
  Routine FrameRoutine(std::string label);
  Node& Key() const { return At("target/r/key"); }

  bool takesTaps_ = false;
};

}  // namespace kivo
