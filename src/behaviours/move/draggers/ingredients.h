#pragma once

#include "behaviours/move/draggers/dragger.h"

namespace kivo {

// Goes into one particular unit as soon as it is dragged over that.
class KivoDraggerFirePowder : public KivoDraggerDecorator {
 public:
  using KivoDraggerDecorator::KivoDraggerDecorator;

 private:
  // The id of the target's row.
  virtual int COMMON_FIREPLACE_ID() const = 0;
  virtual void TriggerEvent() = 0;
  void Probe(KivoGesture& gesture) override;
};

// A fruit, which the mixer takes.
class KivoDraggerFruitMixerIngredient final : public KivoDraggerFirePowder {
 public:
  using KivoDraggerFirePowder::KivoDraggerFirePowder;

 private:
  int COMMON_FIREPLACE_ID() const override { return 12057; }
  void TriggerEvent() override;
};

// A petal, which the hotel's pool takes.
class KivoDraggerHotelPetal final : public KivoDraggerDecorator {
 public:
  using KivoDraggerDecorator::KivoDraggerDecorator;

 private:
  void Probe(KivoGesture& gesture) override;
};

}  // namespace kivo
