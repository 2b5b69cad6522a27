#pragma once

#include "behaviours/holders/holder.h"

namespace kivo {

// Turns each fruit that is brought over it into juice, which also fills the jug that it holds.
class KivoHolderFruitMixer final : public UntouchableHolder {
 public:
  using UntouchableHolder::UntouchableHolder;
  void SetUp() override;

  // The id of the fruit whose juice is shown.
  int CurFruitIngredient() const { return curFruitIngredient; }

 private:
  void TryToMixJuiceHandle(int fruitId);
  Routine Mix(int fruitId);
  void ShowJuice(int fruitId);

  int curFruitIngredient = 0;
  RoutineHandle mixing_;
};

}  // namespace kivo
