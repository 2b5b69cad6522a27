#pragma once

#include "behaviours/move/placers/placer.h"

namespace kivo {

// A character's own placer. When its location is left, the character notes which holder it is on
// and goes to the drawer.
class KivoPlacerRole final : public KivoPlacerDecoratorBase {
 public:
  static constexpr std::string_view ROLE_SIT_NODE_NAME = "sitpoint";

  using KivoPlacerDecoratorBase::KivoPlacerDecoratorBase;
  void SetUp() override;
  Node& GetReplaceHolderPlacerNode() const override { return *RoleSitNode; }

 private:
  void OnSceneHideHandle(int hiddenSceneId, int nextSceneId);

  Handle<Node> RoleSitNode;
};

// Records the place in the character's scene, for its next visit, and sends it to the drawer.
void NotePlaceAndGoToDrawer(IKivoUnit& role, const DSceneRolePos& place);

}  // namespace kivo
