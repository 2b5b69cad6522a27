#pragma once

#include "behaviours/holders/common/generic_holders.h"

namespace kivo {

class Armature;

// The pump. Each tap on its "trigger" is one stroke, which fills the balloon on it a little more.
class KivoHolderBalloonCharger final : public KivoHolderNormal {
 public:
  using KivoHolderNormal::KivoHolderNormal;
  void SetUp() override;
  bool CanBeSelected(const UnitHit& current, std::span<const UnitHit>) override {
    return current.value.Is(colCharger);
  }

 private:
  void InitNode() override;
  void OnAnimationEventHandler(const std::string& completed);
  void Pump();

  Handle<Armature> dbCharger;
  Handle<Collider2D> colCharger;
  bool ifCanPump = true;
};

}  // namespace kivo
