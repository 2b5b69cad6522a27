#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/signal.h"
#include "ui/hud/kivo_role_item.h"

namespace kivo {

class AbsKivoScene;
class BaseAdapter;
class ScrollRect;
enum class AdapterReloadType;

// The drawer's row of icons: one for each character that stands in no location. It lays them out
// anew whenever one leaves or joins.
class RoleStrip final : public Object {
 public:
  static constexpr Vec2 ITEM_SIZE{191.9f, 354.3f};
  static constexpr float ITEM_SPACING = 80;
  static constexpr float CONTENT_HEIGHT = 141;
  static constexpr float ROLE_FADE_TIME = 0.2f;

  // `roles` is the node with the scroll view.
  explicit RoleStrip(Node& roles);
  // Returns the characters to the pool.
  void Dispose();

  // Makes an icon for every real character of the table. Later calls do nothing.
  void Fill();
  // Takes every character that the scene has a place for out of the strip and puts it there.
  void LoadCurSceneRoleOriginData(AbsKivoScene& scene);

  // Gives a character an icon in the slot nearest a world position. The others slide aside, or
  // jump.
  void AddRoleAtPos(IKivoUnit& role, Vec3 pos) { Add(role, pos.x, Motion::Slide); }
  void AddRoleAtPosImmediately(IKivoUnit& role, Vec3 pos) { Add(role, pos.x, Motion::Jump); }

  // A haul, one at a time: the icon leaves the row, and is then either set back or dropped.
  void HaulOutRoltItem(KivoRoleItem& icon);
  void SetCurHualOutItemBack();
  void DropCurHaulOutRole();
  // Has the icon that is being hauled, if any, go back.
  void CancelHaul();
  KivoRoleItem* CurHaulOutRole() const { return hauled_.get(); }

  // False while icons slide.
  bool CanAcceptUserInput() const { return canAcceptUserInput_; }
  bool IsInDropArea(Vec2 screenPos) const;
  // The highest sorting order of the characters in the row.
  int GetCurRolesMaxOrder() const;
  // From left to right.
  const std::vector<std::unique_ptr<KivoRoleItem>>& Icons() const { return AllRoles; }
  ScrollRect& Scroll() const { return *sr_roles; }

  // The player has done something with it.
  Signal<> ResetTimerHandle;
  // The icon that was dragged last: the one whose drag scrolls.
  Handle<KivoRoleItem> CurClickRole;

 private:
  enum class Motion { Slide, Jump };

  void KivoRoleDVCallback(Node& view, KivoRoleItem& icon, int position);
  void Add(IKivoUnit& role, float worldX, Motion motion);
  KivoRoleItem& Insert(std::unique_ptr<KivoRoleItem> icon, float worldX);
  std::unique_ptr<KivoRoleItem> Take(const KivoRoleItem& icon);
  void Reload(AdapterReloadType reloadType);
  // A newcomer is always put in its place at once.
  void LayOut(Motion motion, const KivoRoleItem* newcomer = nullptr);
  void RoleItemTweenerFinishHandle();

  Handle<ScrollRect> sr_roles;
  Handle<BaseAdapter> ba_content;
  Handle<Node> rts_tmpContent;
  std::vector<std::unique_ptr<KivoRoleItem>> AllRoles;
  std::unique_ptr<KivoRoleItem> hauled_;
  std::vector<Tween> AllRoleTweener;
  int curFinishTweenerNumber = 0;
  int TotalTweenerNumber = 0;
  bool canAcceptUserInput_ = true;
  bool ifRoleListInit = false;
};

}  // namespace kivo
