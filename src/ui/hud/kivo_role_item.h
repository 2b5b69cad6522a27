#pragma once

#include "engine/canvas/pointer.h"

namespace kivo {

class AbsKivoScene;
class IKivoUnit;
class RoleStrip;
struct DSceneRolePos;
struct kivoRoleItem;

// A character, by the outermost object of its chain, and its row.
struct DKivoRole {
  explicit DKivoRole(IKivoUnit& role);

  Handle<IKivoUnit> KivoRole;
  const kivoRoleItem& kivoRoleCfg;
};

// One icon of the drawer, which shows the live character itself. A drag steeply upward hauls it
// out, and any other scrolls the strip.
class KivoRoleItem final : public Object {
 public:
  static constexpr Vec3 RoleOffset{0.36f, 120, 0};
  // The least slope of a drag that hauls.
  static constexpr float HAUL_OUT_THRESHOLD = 2;
  // Just above the HUD's canvas.
  static constexpr int kFirstOrder = 1001;

  KivoRoleItem(RoleStrip& strip, const DKivoRole& data);

  // The number of the object layer "UI", in which characters are drawn over the drawer.
  static int UILayer();

  // Takes the view that the strip has made for it.
  void Init(Node& view);
  // Stands the character in that view, above the HUD.
  void LoadData();
  // Destroys the view. A character that has not gone into a scene returns to the pool.
  void Dispose();

  // Ends its haul by returning to the strip.
  void GoBack();
  // Puts the character into the scene, at a recorded place.
  void Restore(AbsKivoScene& scene, const DSceneRolePos& place);

  Node& View() const { return *Obj; }
  IKivoUnit& Role() const { return *RoleInstance; }

 private:
  void OnBeginDragWithDataHandle(Node&, const PointerData& data);
  void OnDragWithDataHandle(Node&, const PointerData& data);
  void OnDragEndWithDataHandle(Node&, const PointerData& data);

  bool IsHaulOut() const;
  void HaulOut();
  void DropAt(Vec2 screenPos);
  void EnterScene(AbsKivoScene& scene);
  void ReorderRole(int minOrder) const;
  void SetSwinging(bool on) const;

  Handle<RoleStrip> strip_;
  Handle<Node> Obj;
  const DKivoRole RoleData;
  Handle<IKivoUnit> RoleInstance;  // The character that the icon shows.
};

}  // namespace kivo
