#pragma once

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"
#include "interaction/units/kivo_sorter.h"

namespace kivo {

class Collider2D;
class IBodyHead;
class IKivoUnit;
class Node;
class RoleMainBody;
class Sprite;

// What a collider of a character stands for. "Mouse" is the mouth.
enum class EBodyColliderType { Invalid = 0, Mouse = 1, LeftHand = 2, RightHand = 3, WholeBody = 4 };

// Numbers a worn or held item upward from a base order and answers the last order taken; with no
// item it answers the base.
using ReorderAct = Delegate<int(int)>;

// The nodes of a character's or a dummy's template that a body is built over.
struct BodyNodes {
  Node& roleRoot;    // The view's root.
  Node& bodyRoot;    // Turned for the hanging poses.
  Node* head;        // A dummy may lack it.
  Node* limbs;       // The parent of the main body, the arms and the legs. A dummy may lack it.
  Node& storedRoot;  // Hidden; worn clothes are parked here.
  Collider2D& collider;
};

// The body of a character or a dummy, as holders, placers and draggers see it. The defaults are
// those of a body without hands or a mouth.
class IBody : public Object, public IKivoSorter {
 public:
  using ColliderTypes = OrderedMap<Handle<const Collider2D>, EBodyColliderType>;

  const ColliderTypes& ColliderTypeDict() const { return colliderTypes_; }
  // Invalid for null and for a collider that is not this body's.
  EBodyColliderType ColliderTypeOf(const Collider2D* collider) const;
  Node& RoleRoot() const { return *roleRoot_; }
  Node& StoredRoot() const { return *storedRoot_; }
  // Null for a headless dummy.
  virtual IBodyHead* Head() const = 0;
  // Null for a dummy that is only a head.
  virtual RoleMainBody* Body() const = 0;
  // Sets the "_MaskTex" of the clothes on the main body.
  void SetBodyClothesExtraMask(std::shared_ptr<const Sprite> mask);

  // How the holder slots what is worn and held into the body's drawing order.
  void SetForeHeadwearReorderAct(ReorderAct act);
  void SetBackHeadwearReorderAct(ReorderAct act);
  virtual void SetLeftHandheldReorderAct(ReorderAct) {}
  virtual void SetRightHandheldReorderAct(ReorderAct) {}

  // Whether the limbs swing as the body is moved about.
  bool ifOpenMoveInertiaEffect() const { return ifOpenInertia_; }
  void SetIfOpenMoveInertiaEffect(bool open) { ifOpenInertia_ = open; }

  // True for the mouth's collider, unless the mouth is full.
  virtual bool IsHoveringOnMouth(const Collider2D*) const { return false; }
  // Puts the item's view into a hand. Scaling it is the holder's task.
  virtual void SetPlacerAtHand(IKivoUnit& /*item*/, bool /*ifLeft*/) {}
  // Turns the nearer arm toward an item within reach, and answers whether it is within reach.
  virtual bool CheckHandheldItemApproaching(const Node& /*target*/) { return false; }
  // The hand on the side of a world position; the right one on a tie.
  virtual EBodyColliderType TargetPosApproachLeftOrRight(Vec3) const {
    return EBodyColliderType::Invalid;
  }
  // The character is picked up, and let go.
  virtual void StartDragRole() {}
  virtual void EndDragRole() {}

  KivoRenderOrder RenderOrder() const override { return renderOrder_; }
  void SetRenderOrder(KivoRenderOrder order) override { renderOrder_ = order; }
  float OrderCondition() const override { return 0; }

  // Ends the body's listeners, waits and per-frame step.
  virtual void Dispose() { Retire(); }

  // The body's position and its move, every frame while the swing is on.
  Signal<Vec3, Vec3> OnUpdate;

 protected:
  explicit IBody(const BodyNodes& nodes);
  void AddCollider(const Collider2D& collider, EBodyColliderType type);

 private:
  ColliderTypes colliderTypes_;
  Handle<Node> roleRoot_;
  Handle<Node> storedRoot_;
  KivoRenderOrder renderOrder_;
  bool ifOpenInertia_ = false;
};

}  // namespace kivo
