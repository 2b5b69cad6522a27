#pragma once

#include "behaviours/move/draggers/dragger.h"

namespace kivo {

class ParticleSystem;

// Trails particles and a sound while it is dragged.
class KivoDraggerEffect final : public KivoDraggerDecorator {
 public:
  using KivoDraggerDecorator::KivoDraggerDecorator;
  void SetUp() override;
  void OnBeginDragUnit(KivoGesture& gesture) override;
  void OnEndDragUnit(KivoGesture& gesture) override;
  void StateReset() override { clip_.Stop(); }
  void Dispose() override;

 private:
  Handle<ParticleSystem> psEff_;
  LoopingSound clip_;
};

}  // namespace kivo
