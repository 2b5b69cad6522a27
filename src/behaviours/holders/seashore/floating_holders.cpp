/*
 * Keeps one endless tween per floating unit, found by its index, and lets two holders start and
 * stop it as units come and go. The sea starts it after a splash. The sky starts it on placement,
 * but for a unit on its way home it waits until that move is complete.
 */
#include "behaviours/holders/seashore/floating_holders.h"

#include "engine/animation/tweens.h"
#include "engine/core/random.h"

namespace kivo {
namespace {

constexpr Vec3 kCrest{0, 0.15f, 0};
constexpr Vec3 kSinking{0, 0.1f, 0};
constexpr float kPassSeconds = 2.5f;

}  // namespace

void Bobbing::Start(IKivoUnit& unit, float pause) {
  // Without this, the assignment below would lose track of a tween that still runs, and two of
  // them would move the same node.
  Stop(unit.UnitIndex());
  Node& view = unit.Root();
  const Vec3 rest = view.LocalPosition();
  // The offsets are added to the resting place: from y = 1 the unit goes to 1.15, then 1.1, then
  // back to 1. Ending at rest lets the loop repeat without drifting.
  const Tween pass = TweenLocalPath(this, view, {rest + kCrest, rest + kSinking, rest},
                                    kPassSeconds, PathType::Linear);
  TweenerDict[unit.UnitIndex()] = Tween::Sequence(this)
                                      .Append(pass.SetEase(Ease::Linear))
                                      .AppendInterval(pause)
                                      .SetLoops(Tween::kForever);
}

void Bobbing::Stop(KivoIndex unit) {
  TweenerDict.Get(unit).Kill();
  TweenerDict.Remove(unit);
}

void Bobbing::StopAll() {
  for (const KivoIndex unit : TweenerDict.Keys()) Stop(unit);
}

void KivoHolderSeaFloat::DropOverHandle(KivoPlacerDecoratorBase& placer) {
  Interaction().PlayWaterSplashAtPos(placer.TrsDropRoot().Position());
  bobbing_.Start(placer);
}

void KivoHolderSeaFloat::OnUnitLeft(KivoIndex unit) {
  bobbing_.Stop(unit);
  KivoHolderAreaDropper::OnUnitLeft(unit);
}

Node* KivoHolderSkyFloating::SetPlacerOnHolder(const RaycastHit2D& hit,
                                               KivoPlacerDecoratorBase& placer, int holdTypeId,
                                               bool ifOrder) {
  Node* area = UntouchableHolder::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  if (area) bobbing_.Start(placer);
  return area;
}

Vec3 KivoHolderSkyFloating::PlaceDefault(KivoPlacerDecoratorBase& placer, int holdTypeId,
                                         Vec3 localPos) {
  const Vec3 slot = UntouchableHolder::PlaceDefault(placer, holdTypeId, localPos);
  // The pause is part of the loop, not just a delay at the start. If 0.5 is drawn, this unit
  // repeats every 3 seconds.
  bobbing_.Start(placer, Random().Range(FloatDelayRange.x, FloatDelayRange.y));
  return slot;
}

void KivoHolderSkyFloating::RollbackUnitInternal(IKivoUnit& unit, std::optional<bool> ifSmoke) {
  UntouchableHolder::RollbackUnitInternal(unit, ifSmoke);
  const Tween wayHome = rollbackMoves_.Get(unit.UnitIndex());
  if (!wayHome.IsRunning()) return;
  // Being placed set it bobbing where it was used up, which would keep it from getting home.
  bobbing_.Stop(unit.UnitIndex());
  // Start takes the unit's current position as its resting place, so it has to wait for the
  // arrival.
  wayHome.OnComplete([this, unit = Handle<IKivoUnit>(unit)] { bobbing_.Start(*unit); });
}

}  // namespace kivo
