#include <algorithm>
#include <cstdlib>

#include "interaction/decorators/behaviour_families.h"
#include "interaction/scenes/abs_kivo_scene.h"

namespace kivo {
namespace {

constexpr int kHighestOrder = 32767;

// Whether the scene gives the unit its orders. What lies on a holder gets them from that holder.
bool IsStacked(const Handle<IKivoUnit>& unit) {
  return unit.IsLive() && unit->IsStoredInSceneUnits();
}

// What the unit rests on, directly or not, that itself rests on nothing.
IKivoUnit& Bottommost(IKivoUnit& unit) {
  const auto* placer = FindBehaviour<IKivoPlacer>(unit);
  const auto* dropper = FindBehaviour<IKivoDropper>(unit);
  IKivoBehaviour* below = placer ? placer->PlacerHolder() : nullptr;
  if (!below && dropper) below = dropper->DropperCatcher();
  return below ? Bottommost(below->AsUnit()) : unit.Outermost();
}

}  // namespace

void AbsKivoScene::ReOrder(int baseOrder, bool) {
  std::vector<Handle<IKivoUnit>> stack = units_.Values();
  std::erase_if(stack, std::not_fn(IsStacked));
  std::ranges::stable_sort(stack, {}, [](const auto& unit) { return unit->OrderCondition(); });

  OrderedUnits.Clear();
  int last = baseOrder + 1;
  for (const Handle<IKivoUnit>& unit : stack) last = Stack(*unit, last);
  order_ = {baseOrder + 1, last};
}

void AbsKivoScene::ReorderAll(KivoIndex index) {
  if (const Handle<IKivoUnit> unit = units_.Get(index)) ReorderAll(unit.Get());
}

void AbsKivoScene::ReorderAll(IKivoUnit* unit) {
  if (std::abs(order_.OrderMax - kHighestOrder) <= MAX_SORTORDER_THRESHOLD) return ReOrder(0, true);
  if (!unit || unit->ifDisposed()) return;

  // A cake that comes onto a plate needs room among the other things on that plate's table.
  unit = &Bottommost(*unit);
  unit->ReOrder(unit->RenderOrder().OrderMin - 1, true);
  KivoRenderOrder* entry = OrderedUnits.Find(unit->UnitIndex());
  if (!entry) return;
  *entry = unit->RenderOrder();

  std::vector<KivoIndex> above = OrderedUnits.Keys();
  above.erase(above.begin(), std::ranges::find(above, unit->UnitIndex()) + 1);
  std::erase_if(above, [this](KivoIndex index) { return !IsStacked(units_.Get(index)); });

  // No renderer has the first order of a range, so a unit may grow into that of the next.
  int last = entry->OrderMax;
  if (last == (above.empty() ? *entry : OrderedUnits.Get(above.front())).OrderMin) return;
  for (const KivoIndex index : above) last = Stack(*units_.Get(index), last);
  order_.OrderMax = last;
}

int AbsKivoScene::Stack(IKivoUnit& unit, int baseOrder) {
  unit.ReOrder(baseOrder, true);
  return (OrderedUnits[unit.UnitIndex()] = unit.RenderOrder()).OrderMax;
}

}  // namespace kivo
