/*
 * Keeps the row of character icons: fills it from the table, inserts and removes icons, and holds
 * the one that is being hauled. An icon is owned either by AllRoles or by hauled_, and passes
 * between them through Take and Insert. After a change, LayOut places the icons and blocks input
 * while any of them slides; RoleItemTweenerFinishHandle lifts the block after the last. Views
 * arrive from the adapter through KivoRoleDVCallback, so a new icon needs Reload before LayOut can
 * move it.
 */
#include "ui/hud/role_strip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/tweens.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "host/tables/data_manager.h"
#include "interaction/scenes/abs_kivo_scene.h"
#include "interaction/units/kivo_roles_manager.h"
#include "ui/panels/gui_module.h"
#include "ui/widgets/base_adapter.h"

namespace kivo {
namespace {

// Takes ownership, so the caller's pointer is null afterwards; the icon itself must not be null.
// The memory goes only at the end of the frame, so a caller that is still inside the icon can
// return.
void Discard(std::unique_ptr<KivoRoleItem> icon) {
  icon->Dispose();
  FreeAtEndOfFrame(std::move(icon));
}

}  // namespace

RoleStrip::RoleStrip(Node& roles)
    : sr_roles(roles.At<ScrollRect>()),
      ba_content(roles.At<BaseAdapter>("content")),
      rts_tmpContent(roles.At("tmp_content")) {
  ba_content->SetCallback<KivoRoleItem>(Bind(this, &RoleStrip::KivoRoleDVCallback));
}

void RoleStrip::KivoRoleDVCallback(Node& view, KivoRoleItem& icon, int) {
  icon.Init(view);
  icon.LoadData();
}

void RoleStrip::Dispose() {
  // A hauled icon is outside AllRoles, so the loop below would pass it over unless it went back
  // first.
  CancelHaul();
  Retire();
  for (auto& icon : std::exchange(AllRoles, {})) Discard(std::move(icon));
}

void RoleStrip::Fill() {
  // The flag is set before the work, so a repeated call stops here and no character gets a second
  // icon.
  if (std::exchange(ifRoleListInit, true)) return;
  for (const auto& [id, row] : DataManager::Instance().p_kivoRole.Dict) {
    if (row.isRealRole != 1) continue;
    IKivoUnit& role = KivoRolesManager::Instance().GetRolesFromPool(id);
    AllRoles.push_back(std::make_unique<KivoRoleItem>(*this, DKivoRole(role)));
  }
  Reload(AdapterReloadType::Clear);
  LayOut(Motion::Jump);
}

void RoleStrip::LoadCurSceneRoleOriginData(AbsKivoScene& scene) {
  CancelHaul();
  for (const DSceneRolePos& place : scene.SceneRolePosDict().Values()) {
    const auto found = std::ranges::find(AllRoles, place.RoleIndex,
                                         [](const auto& icon) { return icon->Role().UnitIndex(); });
    // The scene may name a character that has no icon in the row; that place is skipped.
    if (found == AllRoles.end()) continue;
    std::unique_ptr<KivoRoleItem> icon = Take(**found);
    Guarded([&] { icon->Restore(scene, place); });
    Discard(std::move(icon));
  }
  LayOut(Motion::Jump);
  scene.ReOrder(0, true);
}

void RoleStrip::Add(IKivoUnit& role, float worldX, Motion motion) {
  ResetTimerHandle();
  // The reference survives changes to AllRoles, because the vector moves pointers and not the
  // icons themselves.
  const KivoRoleItem& icon = Insert(std::make_unique<KivoRoleItem>(*this, DKivoRole(role)), worldX);
  Reload(AdapterReloadType::Add);
  LayOut(motion, &icon);
}

void RoleStrip::HaulOutRoltItem(KivoRoleItem& icon) {
  // Outside the content, it stays at its finger while another one scrolls.
  icon.View().SetParent(&sr_roles->GetNode());
  hauled_ = Take(icon);

  // The row is centred at once, but the icons slide from where they are seen.
  Node& content = ba_content->GetNode();
  const Vec3 before = content.LocalPosition();
  sr_roles->SetNormalizedPosition({0.5f, 0});
  for (const auto& other : AllRoles) {
    Node& view = other->View();
    // Undoes the jump of the content for each icon. If the content went from x = -300 to 0, every
    // view is moved by -300 and so appears not to have stirred.
    view.SetLocalPosition(view.LocalPosition() + before - content.LocalPosition());
  }
  LayOut(Motion::Slide);
}

void RoleStrip::SetCurHualOutItemBack() {
  // Needs a haul in progress. No Reload follows, since the icon kept its view and Reload lists the
  // hauled icon too.
  Node& view = hauled_->View();
  view.SetParent(&ba_content->GetNode());
  LayOut(Motion::Slide, &Insert(std::move(hauled_), view.Position().x));
}

void RoleStrip::DropCurHaulOutRole() { Discard(std::move(hauled_)); }

void RoleStrip::CancelHaul() {
  if (hauled_) hauled_->GoBack();
}

bool RoleStrip::IsInDropArea(Vec2 screenPos) const {
  return RectOf(*rts_tmpContent).ContainsScreenPoint(screenPos, Gui().UICamera());
}

int RoleStrip::GetCurRolesMaxOrder() const {
  // The result for an empty row, and the least that is ever returned. A hauled icon does not
  // count.
  int highest = KivoRoleItem::kFirstOrder;
  for (const auto& icon : AllRoles)
    highest = std::max(highest, icon->Role().RenderOrder().OrderMax);
  return highest;
}

// Beside the nearest icon; of two that are equally near, the later one counts.
KivoRoleItem& RoleStrip::Insert(std::unique_ptr<KivoRoleItem> icon, float worldX) {
  // In an empty row this is also the end, so the icon becomes the first.
  auto slot = AllRoles.begin();
  float nearest = std::numeric_limits<float>::max();
  for (auto other = AllRoles.begin(); other != AllRoles.end(); ++other) {
    const float offset = worldX - (*other)->View().Position().x;
    if (std::abs(offset) > nearest) continue;
    nearest = std::abs(offset);
    // The sign of the offset picks the side. With icons at x = 0 and 3, a newcomer at 1 is nearest
    // the first and goes after it; one at -1 goes before it.
    slot = offset >= 0 ? other + 1 : other;
  }
  return **AllRoles.insert(slot, std::move(icon));
}

std::unique_ptr<KivoRoleItem> RoleStrip::Take(const KivoRoleItem& icon) {
  // The icon must be in the row: the result of the search is used unchecked.
  const auto place = std::ranges::find(AllRoles, &icon, &std::unique_ptr<KivoRoleItem>::get);
  std::unique_ptr<KivoRoleItem> taken = std::move(*place);
  AllRoles.erase(place);
  return taken;
}

void RoleStrip::Reload(AdapterReloadType reloadType) {
  std::vector<KivoRoleItem*> icons;
  for (const auto& icon : AllRoles) icons.push_back(icon.get());
  // The adapter would give it a second view on its return if it lost sight of it now.
  if (hauled_) icons.push_back(hauled_.get());
  ba_content->Init(icons, reloadType);
}

void RoleStrip::LayOut(Motion motion, const KivoRoleItem* newcomer) {
  for (const Tween& slide : std::exchange(AllRoleTweener, {})) slide.Kill();

  const float pitch = ITEM_SIZE.x + ITEM_SPACING;
  // One gap fewer than icons, and never below 0 for an empty row. Three icons give 3 * 271.9 - 80
  // = 735.7, so their centres lie at -271.9, 0 and 271.9.
  const float width = std::max(0.f, pitch * AllRoles.size() - ITEM_SPACING);
  sr_roles->Content().SetSizeDelta({width - Gui().CanvasRectTransform().Size().x, CONTENT_HEIGHT});

  Vec2 place{(ITEM_SIZE.x - width) / 2, -CONTENT_HEIGHT / 2};
  for (const auto& icon : AllRoles) {
    if (motion == Motion::Jump || icon.get() == newcomer) {
      RectOf(icon->View()).SetAnchoredPosition(place);
    } else {
      AllRoleTweener.push_back(
          TweenAnchoredPosition(this, icon->View(), place, ROLE_FADE_TIME).OnComplete([this] {
            RoleItemTweenerFinishHandle();
          }));
    }
    place.x += pitch;
  }
  curFinishTweenerNumber = 0;
  TotalTweenerNumber = static_cast<int>(AllRoleTweener.size());
  // Without a slide no completion would ever come to allow input again, so it is allowed here.
  canAcceptUserInput_ = TotalTweenerNumber == 0;
}

// Every slide reports its end; after the last, the strip takes input again. A re-lay kills the
// slides that still run, silently, and counts afresh.
void RoleStrip::RoleItemTweenerFinishHandle() {
  if (++curFinishTweenerNumber < TotalTweenerNumber) return;
  canAcceptUserInput_ = true;
  AllRoleTweener.clear();
}

}  // namespace kivo
