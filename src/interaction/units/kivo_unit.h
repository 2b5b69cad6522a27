#pragma once

#include <span>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "interaction/kinds/model_types.h"
#include "interaction/manager/kivo_gesture.h"
#include "interaction/units/kivo_index.h"
#include "interaction/units/kivo_sorter.h"

namespace kivo {

class IKivoScene;
class IKivoView;
class Node;
struct kivoUnitItem;
struct KivoUnitSaveData;

// Takes its starting state from its row and from the layout save.
class IPreservable {
 public:
  virtual bool IsPreservable() const = 0;
  virtual bool IsDirty() const = 0;
  virtual void SetDirty() = 0;
  // Puts the view at the row's `unitPos`, whatever the record says.
  virtual void LoadSaveData(const KivoUnitSaveData& data) = 0;
  // Gives the view the row's scale and rotation.
  virtual void LoadUnitBaseData() = 0;

 protected:
  ~IPreservable() = default;
};

// One interactive thing: a plain unit, or any of the behaviours wrapped around it. Each object of
// such a chain owns the one inside it, and the manager owns the outermost, which stands for the
// unit everywhere. Dispose a unit through KivoInteractManager; it is freed at the end of the frame.
class IKivoUnit : public Object, public IKivoSorter, public IPreservable, public ILoadState {
 public:
  virtual EKivoUnitType UnitType() const = 0;
  virtual KivoIndex UnitIndex() const = 0;
  virtual IKivoView& UnitView() const = 0;
  // The asset's size at the default scale; (-1, -1) if the asset has none.
  virtual Vec2 AssetSize() const = 0;
  // Null while the unit is in no scene.
  virtual IKivoScene* UnitInScene() const = 0;
  virtual void SetUnitInScene(IKivoScene* scene) = 0;
  virtual const kivoUnitItem& KivoUnitCfg() const = 0;
  // The colliders of the row's `syncTriggers`; one empty slot if it has none.
  virtual const std::vector<Handle<Collider2D>>& SyncColliders() const = 0;
  // Every collider that the view had when it was built, active or not.
  virtual const std::vector<Handle<Collider2D>>& AllColliders() const = 0;
  // Whether the scene stacks it; not so while it lies on something that does.
  virtual bool IsStoredInSceneUnits() const = 0;
  // The finger that last started a drag on it.
  virtual int LatestGestureFingerIndex() const = 0;
  virtual void SetLatestGestureFingerIndex(int finger) = 0;
  // The view's "droppoint", else the sort root.
  virtual Node& TrsDropRoot() const = 0;
  // The view's "sortpoint", else its root.
  virtual Node& TrsSortRoot() const = 0;
  // How far each of the two lies above the view's root, as (0, y).
  virtual Vec2 DropNodeOffset() const = 0;
  virtual Vec2 SortNodeOffset() const = 0;
  // The scale that LoadUnitBaseData gives.
  virtual Vec2 DefaultScale() const = 0;
  virtual bool ifDisposed() const = 0;
  // Of the units under a finger, the one with the highest priority is picked.
  virtual float GetSelectPriority(const UnitHit& current, std::span<const UnitHit> triggers) = 0;
  // Whether a finger may pick it by the hit `current`; `triggers` are all hits of the touch.
  virtual bool CanBeSelected(const UnitHit& current, std::span<const UnitHit> triggers) = 0;
  // The default answer of CanBeSelected.
  virtual bool SelectedState() const = 0;
  virtual void SetSelectedState(bool state) = 0;
  // The player is leaving the unit's scene.
  virtual void StateReset() = 0;
  // Moves it from its scene's table to that of `scene`. The view stays where it is.
  virtual void ChangeCurSceneToTargetScene(IKivoScene& scene) = 0;
  // Ends this object's listeners, routines and tweens, then those inside it, then the view.
  virtual void Dispose() = 0;

  // The object inside this one; null for the plain unit.
  virtual IKivoUnit* Decorator() const { return nullptr; }
  // The outermost object of the chain, as far as it is built.
  IKivoUnit& Outermost() { return outer_ ? outer_->Outermost() : *this; }

  // The root node of the view.
  Node& Root() const;
  // The id of the unit's row.
  int ConfigId() const;
  // Whether `collider` is one of AllColliders.
  bool OwnsCollider(const Collider2D* collider) const;

 private:
  friend class UnitDecorator;

  IKivoUnit* outer_ = nullptr;  // Owns this object.
};

// Units by index, each as the outermost object of its chain.
using UnitDict = OrderedMap<KivoIndex, Handle<IKivoUnit>>;

// The live unit of that index, in whatever scene, or null.
IKivoUnit* FindUnit(KivoIndex index);

// The first T among `from` and the objects inside it, or null. T is a class or a family interface.
template <class T>
T* GetTargetBehaviourDecorator(IKivoUnit* from) {
  for (; from; from = from->Decorator()) {
    if (T* found = dynamic_cast<T*>(from)) return found;
  }
  return nullptr;
}

// A unit's outermost T; null if it has none, or if there is no such unit.
template <class T>
T* FindBehaviour(IKivoUnit& unit) {
  return GetTargetBehaviourDecorator<T>(&unit.Outermost());
}
template <class T>
T* FindBehaviour(Handle<IKivoUnit> unit) {
  return unit ? FindBehaviour<T>(*unit) : nullptr;
}
template <class T>
T* FindBehaviour(KivoIndex index) {
  return FindBehaviour<T>(FindUnit(index));
}

}  // namespace kivo
