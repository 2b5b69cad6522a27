#pragma once

#include "interaction/views/body/body.h"

namespace kivo {

enum class EBodyPart { Invalid = 0, Arm = 1, Leg = 2, Body = 3, Head = 4 };
// Left and right are those of the screen.
enum class EBodyDirection { Invalid = 0, Single = 1, Left = 2, Right = 3 };

// A head, a main body or a limb. It belongs to its body, and a limb swings as the body moves.
class RoleBodyPartBase : public Object {
 public:
  RoleBodyPartBase(IBody& body, EBodyDirection dir, Node& root);

  // The node that poses and swings turn.
  Node& BodyRoot() const { return *root_; }
  EBodyDirection DirType() const { return dir_; }
  KivoRenderOrder RenderOrder() const { return renderOrder_; }
  void SetRenderOrder(KivoRenderOrder order) { renderOrder_ = order; }

  virtual EBodyPart BodyType() const = 0;
  // The least and the greatest angle that the part may be turned to.
  virtual Vec2 RotateRange() const { return {}; }
  // The angle at which it rests.
  virtual float OrginZVal() const { return 0; }
  // Lags behind a sideways move, or else settles toward its rest.
  virtual void MoveWithInertia(Vec3 position, Vec3 move);
  void Dispose() { Retire(); }

 protected:
  IBody& OrganBody() const { return body_; }
  // The order after an item's, or `order` itself while no holder has set the act.
  static int Apply(const ReorderAct& act, int order) { return act ? act(order) : order; }

 private:
  IBody& body_;
  EBodyDirection dir_;
  Handle<Node> root_;
  KivoRenderOrder renderOrder_;
};

}  // namespace kivo
