/*
 * The common layer of behaviours wrapped around a unit. Each layer adds its own family to the
 * unit's type, and ordering goes either to the family that the unit's configuration names or on to
 * the next layer inward. The remaining helpers subscribe handlers to gestures, scene loads and
 * frames, most of them with a filter that lets through only what concerns this unit.
 */
#include "interaction/decorators/kivo_behaviour_decorator_base.h"

#include "host/tables/rows.h"
#include "host/util/frame_helper.h"
#include "interaction/decorators/behaviour_results.h"

namespace kivo {
namespace {

// Follows Decorator() inward until a layer of the family turns up. Null when the chain reaches
// something that is not such a behaviour.
KivoBehaviourDecoratorBase* OutermostOfFamily(IKivoUnit& unit, EKivoBehaviourType family) {
  auto* behaviour = FindBehaviour<KivoBehaviourDecoratorBase>(unit);
  while (behaviour && FamilyOf(behaviour->BehaviourId) != family) {
    behaviour = dynamic_cast<KivoBehaviourDecoratorBase*>(behaviour->Decorator());
  }
  return behaviour;
}

}  // namespace

// The result is created while the derived class is not yet constructed, so it may keep the
// reference to this object but must not call overrides of that class.
KivoBehaviourDecoratorBase::KivoBehaviourDecoratorBase(std::unique_ptr<IKivoUnit> unit,
                                                       int behaviourId, int behaviourResId)
    : UnitDecorator(std::move(unit)),
      BehaviourId(behaviourId),
      BehaviourResId(behaviourResId),
      result_(CreateBehaviourResult(*this, behaviourResId)) {}

KivoBehaviourDecoratorBase::~KivoBehaviourDecoratorBase() = default;

// Recurses inward and joins the families with |, so the outer layer answers for the layers inside
// it too. A Custom layer adds nothing of its own.
EKivoBehaviourType KivoBehaviourDecoratorBase::BehaviourType() const {
  const auto* inner = dynamic_cast<const IKivoBehaviourDecorator*>(Decorator());
  const auto inside = inner ? inner->BehaviourType() : EKivoBehaviourType::Invalid;
  const auto own = FamilyOf(BehaviourId);
  return own == EKivoBehaviourType::Custom ? inside : inside | own;
}

// A specificOrderMethod of 0 names no orderer, and the call simply goes inward.
void KivoBehaviourDecoratorBase::ReOrder(int baseOrder, bool ifSaveOrder) {
  const int method = KivoUnitCfg().specificOrderMethod;
  auto* orderer = method == 0 ? nullptr : OutermostOfFamily(*this, FamilyOf(method));
  // The orderer may itself fall back on this call, which then goes inward and not round again.
  if (!orderer || orderer->orderingUnit_) return Decorator()->ReOrder(baseOrder, ifSaveOrder);
  orderer->orderingUnit_ = true;
  // Guarded so that a fault still lets the flag be cleared; if it stayed set, later calls would
  // pass the orderer by.
  Guarded([&] { orderer->ReOrder(baseOrder, ifSaveOrder); });
  orderer->orderingUnit_ = false;
}

IKivoUnit* KivoBehaviourDecoratorBase::FindInMyScene(int unitCfgId) const {
  IKivoScene* scene = UnitInScene();
  return scene ? scene->FindByConfigId(unitCfgId) : nullptr;
}

// The saved range starts one above the base: baseOrder 10 and last 14 save 11 to 14. Without
// ifSaveOrder the earlier range stays.
void KivoBehaviourDecoratorBase::SaveOrder(int baseOrder, int last, bool ifSaveOrder) {
  if (ifSaveOrder) SetRenderOrder({baseOrder + 1, last});
}

// A second finger on the same unit fails here, because only the latest recorded index counts.
bool KivoBehaviourDecoratorBase::IsMyFinger(const KivoGesture& gesture) const {
  return IsMine(gesture) && gesture.FingerIndex == LatestGestureFingerIndex();
}

void KivoBehaviourDecoratorBase::OnMine(Signal<KivoGesture&>& event, GestureHandler handler) {
  const auto ifMine = [this, handler](KivoGesture& gesture) {
    if (IsMine(gesture)) handler(gesture);
  };
  // Addressed, so that what is done to other units passes this one by without a call.
  event.Add(Bind(this, ifMine), UnitIndex().EventAddress());
}

// The finger is compared when the event arrives, so this can be subscribed before any drag has
// begun. The address, however, is taken now.
void KivoBehaviourDecoratorBase::OnMyFinger(Signal<KivoGesture&>& event, GestureHandler handler) {
  const auto ifMyFinger = [this, handler](KivoGesture& gesture) {
    if (IsMyFinger(gesture)) handler(gesture);
  };
  event.Add(Bind(this, ifMyFinger), UnitIndex().EventAddress());
}

void KivoBehaviourDecoratorBase::OnMyDragStart(GestureHandler handler) {
  OnMine(Interaction().DragStartEvent, Bind(this, [this, handler](KivoGesture& gesture) {
           // Recorded before the handler runs, so that IsMyFinger already holds for this gesture
           // inside it.
           SetLatestGestureFingerIndex(gesture.FingerIndex);
           handler(gesture);
         }));
}

void KivoBehaviourDecoratorBase::OnLoad(Delegate<void()> handler, bool onlyOnce) {
  Listen(EGameEvent::ON_SCENE_LOAD_FINISH,
         [this, handler, onlyOnce, heard = false](int sceneId) mutable {
           // Checks the unit's scene at the time of the event. Loads of other scenes return before
           // they can count as heard.
           if (!UnitInScene() || UnitInScene()->SceneId() != sceneId) return;
           // The exchange comes first so that every matching load is recorded. With onlyOnce the
           // first load finds false and runs the handler, while the second finds true and stops;
           // the listener itself stays subscribed.
           if (std::exchange(heard, true) && onlyOnce) return;
           // A fault would otherwise keep the event from the rest of the location.
           Guarded(handler);
         });
}

// Needs the main scene's FrameHelper to exist already. No scene filter applies here, unlike in
// OnLoad.
void KivoBehaviourDecoratorBase::OnFrame(Delegate<void()> handler) {
  FrameHelper::Instance().OnUpdate.Add(std::move(handler));
}

}  // namespace kivo
