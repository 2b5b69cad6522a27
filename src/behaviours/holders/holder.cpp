/*
 * Implements the common behaviour of everything that units can be put on. A placement is first
 * judged by CanPlacerPutOnThisHolder, which also picks the hold type, and then carried out by
 * SetPlacerOnHolder through Hold. Hold records the unit in the contained units, and Forget takes
 * it out again whichever way it leaves. The same table feeds drawing order, scene changes and
 * disposal, so it has to match what hangs under the hold areas.
 */
#include "behaviours/holders/holder.h"

#include <fmt/format.h>
#include <algorithm>

#include "behaviours/surroundings.h"
#include "engine/core/immortal.h"
#include "host/tables/data_manager.h"
#include "host/util/extensions.h"
#include "host/util/text.h"
#include "interaction/units/renumber.h"
#include "interaction/units/required_row.h"

namespace kivo {
namespace {

using Holders = std::vector<Handle<KivoHolderDecorator>>;

bool Lists(const std::vector<int>& ids, int id) { return std::ranges::count(ids, id) > 0; }

}  // namespace

const Holders& KivoHolderDecorator::AllHolders() { return Immortal<Holders>(); }

KivoHolderDecorator::KivoHolderDecorator(std::unique_ptr<IKivoUnit> unit, int behaviourId,
                                         int resId)
    : KivoBehaviourDecoratorBase(std::move(unit), behaviourId, resId),
      HolderBehaviourCfg(RequiredRow(DataManager::Instance().p_kivoHolderBehaviour, behaviourId)) {
  for (const std::string& item : HolderBehaviourCfg.validUnitIds) {
    // Only the part before the first semicolon is the unit id: "205;3" gives 205.
    validUnitIds_.push_back(IntOf(SplitAt(item, ';').front()));
  }
}

void KivoHolderDecorator::SetUp() {
  Immortal<Holders>().emplace_back(this);
  HoldRoot = Root().Find(HoldRootPath());
  Init();
  Listen(EGameEvent::START_MOVE_PLACER_FROM_HOLDER, [this](KivoIndex placer, KivoIndex holder) {
    // The event names the holder that is losing a unit, and the others have to ignore it.
    if (holder == UnitIndex()) RemovePlacerFromHolderHandle(placer);
  });
  ListenMine(EGameEvent::HOLDER_ROLLBACK_INIT_PLACER,
             [this](Handle<IKivoUnit> unit, std::optional<bool> ifSmoke) {
               RollbackUnitInternal(*unit, ifSmoke);
             });
}

// Each hold type gets its node from a path of hold root, type name and the row's own sub-path.
// This has to be finished before the default units are made, because Hold looks their area up
// here.
void KivoHolderDecorator::Init() {
  const kivoHolderBehaviourItem& row = HolderBehaviourCfg;
  trigger_ = TriggerShape(row.TriggerAreaId, Root());
  for (const int holdTypeId : row.holdAreaType) {
    const std::string& below = holdTypeId == kPointHold ? row.pointRoot : row.polygonRoot;
    UsedHoldRootDict[holdTypeId] =
        At(fmt::format("{}/{}/{}", HoldRootPath(), HoldNodeName(holdTypeId), below));
  }
  InitNode();
  InitDefaultHoldedPlacers();
}

void KivoHolderDecorator::Dispose() {
  KivoBehaviourDecoratorBase::Dispose();
  std::erase(Immortal<Holders>(), this);
  for (const KivoIndex held : ContainedUnits().Keys()) Interaction().DisposeUnit(held);
}

Vec2 KivoHolderDecorator::HolderSize() const {
  const std::string& size = HolderBehaviourCfg.holderSize;
  // The default of -1 on both axes means that size is not limited.
  return size.empty() ? DefaultHolderSize : Extensions::String2Vec2(size);
}

bool KivoHolderDecorator::GetHolderFilterCondition(const RaycastHit2D& hit) {
  return trigger_.Contains(hit.collider.Get());
}

// A unit that contains this holder is refused, or the holder would end up inside itself. The
// invalid list is checked before the valid one, so an id on both is refused. An empty valid list
// admits every other id.
bool KivoHolderDecorator::Admits(const IKivoUnit& unit) const {
  if (Root().IsWithin(unit.Root())) return false;
  if (Lists(HolderBehaviourCfg.InvalidUnitIds, unit.ConfigId())) return false;
  return validUnitIds_.empty() || Lists(validUnitIds_, unit.ConfigId());
}

bool KivoHolderDecorator::HasRoomFor(const IKivoUnit& unit) {
  constexpr int kNoLimit = -1;
  const int capacity = HolderBehaviourCfg.containedNum;
  // With a capacity of 3, a third unit is accepted and a fourth refused.
  if (capacity != kNoLimit && ContainedUnits().Count() >= capacity) return false;
  return Admits(unit) && (!validUnitIds_.empty() || CanPlacerSizeAdaptHolderSize(unit));
}

// An axis at -1 is unlimited: a limit of (-1, 2) takes any width, but a height of at most 2.
bool KivoHolderDecorator::CanPlacerSizeAdaptHolderSize(const IKivoUnit& placer) const {
  const Vec2 limit = HolderSize();
  const auto fits = [&](int axis) {
    return Approximately(limit[axis], DefaultHolderSize[axis]) ||
           limit[axis] >= placer.AssetSize()[axis];
  };
  return fits(0) && fits(1);
}

bool KivoHolderDecorator::CanPlacerPutOnThisHolder(IKivoPlacer& asking, int& validHoldId) {
  validHoldId = kNotHeld;
  const auto& placer = dynamic_cast<KivoPlacerDecoratorBase&>(asking);
  if (!HasRoomFor(placer)) return false;

  const std::vector<int>& mine = HolderBehaviourCfg.holdAreaType;
  // When both sides share several hold types, the order in this holder's row decides.
  const auto common = std::ranges::find_first_of(mine, placer.PlacerBehaviourCfg.holdAreaType);
  if (common == mine.end()) return false;
  validHoldId = *common;

  // Every check point has to hit the trigger, so a unit that hangs partly over the edge is
  // refused. A unit without check points passes.
  return std::ranges::all_of(placer.CheckPoints(validHoldId), [this](Vec2 point) {
    return std::ranges::any_of(HitsAt(point), [this](const RaycastHit2D& hit) {
      return trigger_.Contains(hit.collider.Get());
    });
  });
}

// Returns null before changing anything if the holder lacks that area, so callers can stop without
// undoing work.
Node* KivoHolderDecorator::Hold(KivoPlacerDecoratorBase& placer, int holdTypeId) {
  Node* area = UsedHoldRootDict.Get(holdTypeId).Get();
  if (!area) return nullptr;
  Node& view = placer.Root();
  view.SetParent(area);
  ContainedUnits()[placer.UnitIndex()] = placer.Outermost();
  placer.SetHolder(this);
  placer.SetCurHoldedId(holdTypeId);
  if (const std::string& ratio = HolderBehaviourCfg.scaleRatio; !ratio.empty()) {
    // The ratio multiplies the scale that the unit arrives with: 0.5 with a ratio of 0.8 becomes
    // 0.4.
    view.SetLocalScale(view.LocalScale() * FloatOf(ratio));
  }
  return area;
}

// Point holds are snapped to the area, while polygon holds stay where they were released. The
// event goes out last, when the unit is already parented and recorded.
Node* KivoHolderDecorator::SetPlacerOnHolder(const RaycastHit2D&, KivoPlacerDecoratorBase& placer,
                                             int holdTypeId, bool) {
  Node* area = Hold(placer, holdTypeId);
  if (!area) return nullptr;
  if (holdTypeId == kPointHold) SetPointTypeHolderPlacerPos(placer, *area);
  Events().dispatch(EGameEvent::PLACER_SET_ON_HOLDER_SUCCESS,
                    DKValue{placer.UnitIndex(), UnitIndex()});
  return area;
}

void KivoHolderDecorator::SetPointTypeHolderPlacerPos(KivoPlacerDecoratorBase& placer, Node&) {
  placer.Root().SetLocalPosition(Vec3{});
}

void KivoHolderDecorator::Forget(KivoIndex unit) {
  ContainedUnits().Remove(unit);
  // A move home that is still running would otherwise go on pulling the unit after it has left.
  rollbackMoves_.Get(unit).Kill();
  rollbackMoves_.Remove(unit);
  OnUnitLeft(unit);
}

// The holder's own renderers start at baseOrder + 1, and the held units get their numbers from the
// callback at the hold root, so they are layered within the holder's view.
void KivoHolderDecorator::ReOrder(int baseOrder, bool ifSaveOrder) {
  const int last = NumberRenderers(Root(), baseOrder + 1, HoldRoot.Get(),
                                   [this](int base) { return ReOrderHoldedUnits(base); });
  SaveOrder(baseOrder, last, ifSaveOrder);
}

void KivoHolderDecorator::ReorderInScene() {
  if (IKivoScene* scene = UnitInScene()) scene->ReorderAll(&Outermost());
}

int KivoHolderDecorator::ReOrderHoldedUnits(int baseOrder) {
  return StackUp(GetOrderedPlacers(), baseOrder);
}

std::vector<Handle<IKivoUnit>> KivoHolderDecorator::GetOrderedPlacers() {
  return BackToFront(ContainedUnits(),
                     [](const IKivoUnit& unit) { return unit.TrsSortRoot().Position().y; });
}

void KivoHolderDecorator::ChangeCurSceneToTargetScene(IKivoScene& scene) {
  // Held units change scene too, or they would still belong to the old one while hanging under
  // this holder.
  for (const auto& [index, held] : ContainedUnits()) held->ChangeCurSceneToTargetScene(scene);
  KivoBehaviourDecoratorBase::ChangeCurSceneToTargetScene(scene);
}

}  // namespace kivo
