#pragma once

#include "behaviours/holders/common/area_dropper.h"

namespace kivo {

// The endless up and down of each unit that floats on a holder.
class Bobbing final : public Object {
 public:
  // Bobs the unit from where it stands, and rests for `pause` seconds after each pass.
  void Start(IKivoUnit& unit, float pause = 0);
  // These leave the units wherever they are on their way.
  void Stop(KivoIndex unit);
  void StopAll();

 private:
  OrderedMap<KivoIndex, Tween> TweenerDict;
};

// The sea. What falls onto it splashes, and then bobs.
class KivoHolderSeaFloat final : public KivoHolderAreaDropper {
 public:
  using KivoHolderAreaDropper::KivoHolderAreaDropper;

 private:
  void DropOverHandle(KivoPlacerDecoratorBase& placer) override;
  void OnUnitLeft(KivoIndex unit) override;

  Bobbing bobbing_;
};

// The sky. What is put there hangs in the air and bobs, until the scene is reset.
class KivoHolderSkyFloating final : public UntouchableHolder {
 public:
  // The shortest and the longest pause, which keeps the default units out of step.
  static constexpr Vec2 FloatDelayRange{0, 1.5f};

  using UntouchableHolder::UntouchableHolder;
  Node* SetPlacerOnHolder(const RaycastHit2D& hit, KivoPlacerDecoratorBase& placer, int holdTypeId,
                          bool ifOrder) override;
  void StateReset() override { bobbing_.StopAll(); }

 private:
  Vec3 PlaceDefault(KivoPlacerDecoratorBase& placer, int holdTypeId, Vec3 localPos) override;
  void RollbackUnitInternal(IKivoUnit& unit, std::optional<bool> ifSmoke) override;
  void OnUnitLeft(KivoIndex unit) override { bobbing_.Stop(unit); }

  Bobbing bobbing_;
};

}  // namespace kivo
