#pragma once

#include <string_view>

#include "engine/routines/routine.h"
#include "engine/scene/node.h"
#include "interaction/decorators/behaviour_families.h"
#include "interaction/decorators/unit_decorator.h"
#include "interaction/decorators/unpacked_listener.h"
#include "interaction/manager/kivo_interact_manager.h"

namespace kivo {

struct KivoBehaviourResDecoratorBase;

// A link of a unit's chain of behaviours. The unit that it wraps is its Decorator().
class IKivoBehaviourDecorator {
 public:
  virtual ~IKivoBehaviourDecorator() = default;

  // Null if the result id names no class.
  virtual KivoBehaviourResDecoratorBase* BehaviourResult() const = 0;
  // Invalid, and the family of this behaviour and of each inside it, but for Custom.
  virtual EKivoBehaviourType BehaviourType() const = 0;
};

// The base of every behaviour. A kind inherits its constructor and does its work in SetUp. Whatever
// it subscribes or starts with `this` as the owner ends when the unit is disposed, so most kinds
// need no Dispose:
//
//   class Bell_CB : public KivoCustomDecoratorBase {
//    public:
//     using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
//     void SetUp() override {
//       animator_ = At<Animator>("bell");
//       WhenClicked(&Bell_CB::Ring);
//       Listen(HVGameEvent::CATHEDRAL_DOOR_STATE, [this](bool open) { muffled_ = !open; });
//     }
//     ...
class KivoBehaviourDecoratorBase : public UnitDecorator, public IKivoBehaviourDecorator {
 public:
  KivoBehaviourDecoratorBase(std::unique_ptr<IKivoUnit> unit, int behaviourId, int behaviourResId);
  ~KivoBehaviourDecoratorBase() override;

  // The factory calls it once, before it wraps the next behaviour around this one. The unit is not
  // yet in any table, and not yet scaled or in its place. An override calls its base's first.
  virtual void SetUp() {}

  EKivoBehaviourType BehaviourType() const override;
  // Goes inward, unless the row's `specificOrderMethod` names the family that is to do it.
  void ReOrder(int baseOrder, bool ifSaveOrder) override;
  KivoBehaviourResDecoratorBase* BehaviourResult() const override { return result_.get(); }

  const int BehaviourId;
  const int BehaviourResId;

 protected:
  // The node, or its T, at a path below the view's root ("" is the root). Throws if it is missing.
  Node& At(std::string_view path) const { return Root().At(path); }
  template <class T>
  T& At(std::string_view path = "") const {
    return Root().At<T>(path);
  }
  // The first unit of that kivoUnit row in this unit's scene, or null.
  IKivoUnit* FindInMyScene(int unitCfgId) const;
  // Ends a ReOrder override that gave out the orders up to `last`; see renumber.h.
  void SaveOrder(int baseOrder, int last, bool ifSaveOrder);

  // Whether the gesture's best hit is this unit.
  bool IsMine(const KivoGesture& gesture) const { return gesture.FirstUnit() == UnitIndex(); }
  // The same, and it is the finger that last started a drag on this unit.
  bool IsMyFinger(const KivoGesture& gesture) const;

  // Each `handler` below is a method, &Kind::Method, or a lambda.

  // Gestures that are this unit's. The handler takes the KivoGesture&, or nothing. A drag start
  // records its finger, and the steps and the end are reported for that finger only.
  void WhenTouched(auto handler) { OnMine(Interaction().TouchStartEvent, Touch(handler)); }
  void WhenClicked(auto handler) { OnMine(Interaction().ClickEvent, Touch(handler)); }
  void WhenDragStarts(auto handler) { OnMyDragStart(Touch(handler)); }
  void WhenDragged(auto handler) { OnMyFinger(Interaction().DraggingEvent, Touch(handler)); }
  void WhenDragEnds(auto handler) { OnMyFinger(Interaction().DragEndEvent, Touch(handler)); }

  // The unit's scene has been shown, and all its units exist: the first time, or each time.
  void OnFirstLoad(auto handler) { OnLoad(Bound(handler), true); }
  void OnEveryLoad(auto handler) { OnLoad(Bound(handler), false); }
  // Not while the unit's scene is parked, as no finger reaches it then.
  void EveryFrame(auto handler) { OnFrame(Bound(handler)); }

  // Hears an event. The handler's parameters are the payload's members, (KivoIndex, bool) for a
  // DKValue<KivoIndex, bool>; or none; or the CEvent. It may answer a std::optional<bool>.
  void Listen(EventId id, auto handler) { ListenUnpacked(this, id, Bound(handler)); }
  // Hears an event whose payload is, or starts with, this unit's index. The handler's parameters
  // are the members after that index.
  void ListenMine(EventId id, auto handler) { OnAddressed(id, Bound(handler)); }

  // Starts a routine that ends with the unit.
  RoutineHandle Run(Routine routine) { return StartRoutine(this, std::move(routine)); }

 private:
  using GestureHandler = Delegate<void(KivoGesture&)>;

  template <class Kind, class Method>
  auto Bound(Method Kind::*method) {
    return Bind(static_cast<Kind*>(this), method);
  }
  auto Bound(auto lambda) { return Bind(this, std::move(lambda)); }

  GestureHandler Touch(auto handler) {
    return Bind(this, [bound = Bound(handler)](KivoGesture& gesture) {
      if constexpr (std::is_invocable_v<decltype(bound)>) {
        bound();
      } else {
        bound(gesture);
      }
    });
  }

  template <class... Args>
  void OnAddressed(EventId id, Delegate<void(Args...)> handler) {
    // Addressed, so that what is sent to other units passes this one by without a call: every
    // step of every drag is sent to the unit that is dragged.
    ListenAddressed(this, id, UnitIndex(), std::move(handler));
  }

  void OnMine(Signal<KivoGesture&>& event, GestureHandler handler);
  void OnMyFinger(Signal<KivoGesture&>& event, GestureHandler handler);
  void OnMyDragStart(GestureHandler handler);
  void OnLoad(Delegate<void()> handler, bool onlyOnce);
  void OnFrame(Delegate<void()> handler);

  std::unique_ptr<KivoBehaviourResDecoratorBase> result_;
  bool orderingUnit_ = false;
};

}  // namespace kivo
