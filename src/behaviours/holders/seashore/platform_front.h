#pragma once

#include "behaviours/holders/common/generic_holders.h"

namespace kivo {

// The stage's edge, with a row of lights below "flares" that a tap switches one by one.
class KivoHolderPlatformFront final : public KivoHolderNormal {
 public:
  using KivoHolderNormal::KivoHolderNormal;
  void SetUp() override;
  bool CanBeSelected(const UnitHit& current, std::span<const UnitHit>) override {
    return !GetHolderFilterCondition(current.value);
  }

 private:
  class FlareItem {
   public:
    // Starts off.
    explicit FlareItem(Node& root);
    bool IfTriggerThisUnit(const KivoGesture& gesture) const { return gesture.IsOn(colTrigger); }
    void ChangeState();

   private:
    void Show() const;

    Handle<Node> Root;
    Handle<Collider2D> colTrigger;
    bool flareState = false;
  };

  void OnClickHandle(const KivoGesture& gesture);

  std::vector<FlareItem> Flares;
};

}  // namespace kivo
