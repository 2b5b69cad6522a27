#pragma once

#include "interaction/views/body/dressed_parts.h"
#include "interaction/views/body/heads.h"

namespace kivo {

// A dressing dummy's body: a head and a main body, each if its node is given. Nothing on it moves.
class FakeRoleBody : public IBody {
 public:
  explicit FakeRoleBody(const BodyNodes& nodes);

  IBodyHead* Head() const override { return head_.get(); }
  RoleMainBody* Body() const override { return body_.get(); }

  // Back to front: the headwear's back, the main body, the head, the headwear's fore.
  void ReOrder(int baseOrder, bool ifSaveOrder) override;

 private:
  std::unique_ptr<FakeRoleHead> head_;
  std::unique_ptr<RoleMainBody> body_;
};

}  // namespace kivo
