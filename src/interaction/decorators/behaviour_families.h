#pragma once

#include <string_view>

#include "interaction/kinds/behaviour_types.h"
#include "interaction/kinds/custom_types.h"
#include "interaction/units/kivo_unit.h"
#include "interaction/units/trigger_shape.h"

// What the families of behaviours know of each other. Each family's base class derives from
// KivoBehaviourDecoratorBase and from its interface here.

namespace kivo {

class IKivoDropperCatcher;
class IKivoHolder;
class KivoPlacerDecoratorBase;
struct kivoRoleItem;

class IKivoBehaviour {
 public:
  virtual ~IKivoBehaviour() = default;

  // This same object as the unit that it also is.
  IKivoUnit& AsUnit() { return dynamic_cast<IKivoUnit&>(*this); }
};

class IKivoContainer {
 public:
  // The units held. A holder and a catcher on the same unit share one table.
  virtual UnitDict& ContainedUnits() = 0;

 protected:
  ~IKivoContainer() = default;
};

// Moves its unit with a finger.
class IKivoDragger : public IKivoBehaviour {
 public:
  virtual EDraggerType DraggerType() const = 0;
  virtual void OnBeginDragUnit(KivoGesture& gesture) = 0;
  virtual void OnDraggingUnit(KivoGesture& gesture) = 0;
  virtual void OnEndDragUnit(KivoGesture& gesture) = 0;
  // Where the unit hangs from the finger, in world units.
  virtual Vec3 DragOffset() const = 0;
};

// Puts its unit onto a holder.
class IKivoPlacer : public IKivoBehaviour {
 public:
  virtual EPlacerType PlacerType() const = 0;
  // Null while the unit is free.
  virtual IKivoHolder* PlacerHolder() const = 0;
  // The hold type id under which it is held; -1 when it is not.
  virtual int CurHoldedId() const = 0;
  virtual void SetCurHoldedId(int holdTypeId) = 0;
  virtual bool ifPreOrder() const = 0;
  virtual void SetIfPreOrder(bool preOrder) = 0;
};

// Holds what is put onto its unit.
class IKivoHolder : public IKivoBehaviour, public IKivoContainer {
 public:
  virtual EHolderType HolderType() const = 0;
  virtual const TriggerShape& TriggerInfo() const = 0;
  // The largest asset size accepted; -1 on an axis means any.
  virtual Vec2 HolderSize() const = 0;
  virtual std::string_view HoldRootPath() const = 0;
  // Whether it accepts the placer, and if so under which hold type id.
  virtual bool CanPlacerPutOnThisHolder(IKivoPlacer& placer, int& validShapeId) = 0;
  // Takes the placer and answers the node it now hangs under; null if there is no such area.
  virtual Node* SetPlacerOnHolder(const RaycastHit2D& hit, KivoPlacerDecoratorBase& placer,
                                  int shapeId, bool ifOrder) = 0;
  virtual void RemovePlacer(KivoPlacerDecoratorBase& placer) = 0;
  // Whether the hit is on this holder.
  virtual bool GetHolderFilterCondition(const RaycastHit2D& hit) = 0;
};

// What scenes and the pool need of a character. Its holder implements this as well.
class IKivoCharacter {
 public:
  virtual const kivoRoleItem& KivoRoleCfg() const = 0;
  // Enters the character and all it wears and holds in `scene`.
  virtual void AddRoleToScene(IKivoScene& scene) = 0;
  // Takes the character and all it wears and holds out of `scene`.
  virtual void RemoveRolePossessionsFromCurScene(IKivoScene& scene) = 0;

 protected:
  ~IKivoCharacter() = default;
};

// Lets its unit fall.
class IKivoDropper : public IKivoBehaviour {
 public:
  // Null while the unit lies on none.
  virtual IKivoDropperCatcher* DropperCatcher() const = 0;
  virtual EDropperType DropType() const = 0;
  virtual void SetCatcher(IKivoDropperCatcher* catcher) = 0;
  // On a catcher, the unit with the highest key is drawn at the back.
  virtual float DropperOrderCondition() const = 0;
  virtual Vec2 DropperPos() const = 0;
};

// A floor or shelf on which falling units land.
class IKivoDropperCatcher : public IKivoBehaviour, public IKivoContainer {
 public:
  virtual EDropperCatcherType DCatcherType() const = 0;
  // The polygon to land on.
  virtual Collider2D& DropperHolderArea() const = 0;
  virtual void SetDropperOnCatcher(IKivoDropper* dropper, bool ifOrder) = 0;
  virtual void RemoveDropperFromCatcher(IKivoDropper* dropper, Node* rootCheck) = 0;
};

class IKivoEatable : public IKivoBehaviour {
 public:
  virtual EEatType EatType() const = 0;
};

class IKivoRollback : public IKivoBehaviour {
 public:
  virtual ERollbackType RollbackType() const = 0;
};

class ICustomBehaviour : public IKivoBehaviour {
 public:
  virtual ECustomType CustomType() const = 0;
};

class IKivoClickable : public IKivoBehaviour {
 public:
  virtual const std::vector<Handle<Collider2D>>& Colliders() const = 0;
  virtual EClickableType ClickableType() const = 0;
  virtual void OnClickInvoke(KivoGesture& gesture) = 0;
};

class IGenerateBehaviour : public IKivoBehaviour {
 public:
  virtual EGenerateType GenerateType() const = 0;
};

}  // namespace kivo
