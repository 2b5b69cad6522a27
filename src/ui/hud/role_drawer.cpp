/*
 * Opens and closes the drawer, with one routine for each accepted press of the switch. switchState
 * is where the drawer is heading, and ifSwitchAnimPlaying says that it is still on its way;
 * presses are dropped meanwhile. Opening raises the button, then fills the strip and raises that;
 * after a spell without use the same routine closes it in reverse order. A press during that spell
 * replaces the routine by one that only closes. A forced hide jumps to the closed state from any
 * stage.
 */
#include "ui/hud/role_drawer.h"

#include "engine/animation/tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/core/time.h"
#include "host/ads/ads_module.h"
#include "host/events/event_dispatcher.h"
#include "interaction/decorators/unpacked_listener.h"
#include "ui/panels/gui_module.h"
#include "ui/widgets/pointer_listeners.h"

namespace kivo {
namespace {

// Both parts travel 141 units: the button from 0 to 141, the strip from -282 to -141.
constexpr float BTN_SWITCH_OFF_POS_Y = 0;
constexpr float BTN_SWITCH_ON_POS_Y = 141;
constexpr float ROLES_OFF_POS_Y = -282;
constexpr float ROLES_ON_POS_Y = -141;
constexpr float BG_TWEEN_DURATION = 0.2f;
// Named after what the next press does.
constexpr std::string_view SWITCH_OFF_SPRITE = "images/ui/uikivointeract/Renwubanshi_1";
constexpr std::string_view SWITCH_ON_SPRITE = "images/ui/uikivointeract/Renwubanshi_3";
constexpr int kSwitchesPerAdvert = 4;

void SetAnchoredY(Node& node, float y) {
  RectTransform& rect = RectOf(node);
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

}  // namespace

// strip_ is built from the node in rts_roles, so rts_roles has to be declared before it.
RoleDrawer::RoleDrawer(Node& group)
    : rts_b(group), rts_roles(group.At("roles")), strip_(*rts_roles) {
  WhenClicked(group.At("btn_switch"), Bind(this, &RoleDrawer::BtnSwitchHandle));
  // Dragging the background scrolls the strip.
  auto& background = UUIEventMultListener::Get(group.At("bg"));
  background.OnBeginDragWithData = Bind(this, &RoleDrawer::RoleBGOnBeginDragWithData);
  background.OnDragWithData = Bind(this, &RoleDrawer::RoleBGOnDragWithData);
  background.OnDragEndWithData = Bind(this, &RoleDrawer::RoleEndDragWithData);
  // Icons call this through the strip when a drag begins or a haul ends, which starts the wait for
  // the automatic closing again.
  strip_.ResetTimerHandle.Add(Bind(this, &RoleDrawer::ResetWait));
  AddEvents();
}

void RoleDrawer::RoleBGOnBeginDragWithData(Node&, const PointerData& data) {
  strip_.Scroll().OnBeginDrag(data);
}

void RoleDrawer::RoleBGOnDragWithData(Node&, const PointerData& data) {
  strip_.Scroll().OnDrag(data);
}

void RoleDrawer::RoleEndDragWithData(Node&, const PointerData& data) {
  strip_.Scroll().OnEndDrag(data);
}

void RoleDrawer::AddEvents() {
  ListenUnpacked(this, EGameEvent::UPDATE_ROLEPANEL_SWITCHBTN_STATE,
                 Bind(this, [this](bool valid) { ifBtnSwitchValid = valid; }));
  ListenUnpacked(this, EGameEvent::ROLE_PANEL_AUTO_HIDE_STATE,
                 Bind(this, [this](bool valid) { ifValidAutoHide = valid; }));
  Events().addEventListener(EGameEvent::FORCE_TO_HIDE_ROLE_PANEL,
                            Bind(this, &RoleDrawer::ForceToHideRolePanelHandle));
}

void RoleDrawer::ForceToHideRolePanelHandle() {
  ForceRolePanelHide();
  // ForceRolePanelHide does not tell the scene to move down, so that is done here.
  Events().dispatch(EGameEvent::KIVOSCENE_MOVE_DOWN);
}

void RoleDrawer::Dispose() {
  Retire();
  strip_.Dispose();
}

void RoleDrawer::InitRoles() {
  rts_roles->SetActive(true);
  strip_.Fill();
}

void RoleDrawer::HideRoles() {
  strip_.CancelHaul();
  rts_roles->SetActive(false);
}

bool RoleDrawer::IsReady() const {
  // switchState turns On as soon as a press is accepted, so the animation flag is needed to tell
  // an open drawer from one that is still opening.
  return switchState == ESwitchState::On && !ifSwitchAnimPlaying && strip_.CanAcceptUserInput();
}

std::optional<Vec3> RoleDrawer::PointOnDrawer(Vec2 screenPos) const {
  if (!strip_.IsInDropArea(screenPos)) return {};
  return RectOf(*rts_roles).ScreenPointToWorldPoint(screenPos, Gui().UICamera());
}

void RoleDrawer::BtnSwitchHandle() {
  // The end of another finger's drag enables the switch again, even in the middle of a haul.
  if (!ifBtnSwitchValid || strip_.CurHaulOutRole()) return;
  ChangeSwitchState(switchState == ESwitchState::On ? ESwitchState::Off : ESwitchState::On);
}

void RoleDrawer::ChangeSwitchState(ESwitchState state) {
  if (ifSwitchAnimPlaying) return;
  switchState = state;
  // Counts accepted presses only. An automatic closing adds nothing and goes by the count of the
  // opening before it.
  ++SwitchRolePanelCount;
  // The old routine may still be waiting to close the drawer, and would otherwise do so on top of
  // the new one.
  BtnSwitchRoutine.Stop();
  BtnSwitchRoutine = StartRoutine(this, SwitchStateRoutine(state));
}

void RoleDrawer::ForceRolePanelHide() {
  // The routine is stopped before the tween. With only the tween killed, UntilSlid would end and
  // the routine would go on to its next stage.
  BtnSwitchRoutine.Stop();
  panelTweener.Kill();
  // The stopped routine can no longer clear this flag, and left set it would block every later
  // press.
  ifSwitchAnimPlaying = false;
  ifBtnSwitchValid = true;
  switchState = ESwitchState::Off;
  HideRoles();
  SetAnchoredY(*rts_roles, ROLES_OFF_POS_Y);
  SetAnchoredY(*rts_b, BTN_SWITCH_OFF_POS_Y);
  ShowSwitch(SWITCH_ON_SPRITE);
}

Routine RoleDrawer::SwitchStateRoutine(ESwitchState state) {
  if (state != ESwitchState::Off) {
    co_await Opening();
    co_await UntilLeftAlone();
    // Closing does not set the state. For a press ChangeSwitchState has done it, so the automatic
    // closing has to do it here.
    switchState = ESwitchState::Off;
    co_await NextFrame();  // The closing is the next step.
  }
  co_await Closing();
}

Routine RoleDrawer::Opening() {
  co_await BeginMoving();
  StartSlide(*rts_b, BTN_SWITCH_ON_POS_Y);
  Events().dispatch(EGameEvent::KIVOSCENE_MOVE_UP);
  co_await UntilSlid();

  ShowSwitch(SWITCH_OFF_SPRITE);
  // Filled while it is still at its low position, so that it slides up with the characters in it.
  InitRoles();
  StartSlide(*rts_roles, ROLES_ON_POS_Y);
  co_await UntilSlid();
  // Cleared before the wait, so that a press can close the drawer during it.
  ifSwitchAnimPlaying = false;
}

Routine RoleDrawer::UntilLeftAlone() {
  ResetWait();
  do {
    co_await NextFrame();
    // While hiding is disallowed or a character is hauled, the count starts again each frame; the
    // full duration then runs from the last such frame.
    if (!ifValidAutoHide || strip_.CurHaulOutRole()) ResetWait();
  } while (Time::RealTime() - waitTimer < AUTO_HIDE_ROLE_DURATION);
}

Routine RoleDrawer::Closing() {
  co_await BeginMoving();
  StartSlide(*rts_roles, ROLES_OFF_POS_Y);
  co_await UntilSlid();

  HideRoles();
  StartSlide(*rts_b, BTN_SWITCH_OFF_POS_Y);
  Events().dispatch(EGameEvent::KIVOSCENE_MOVE_DOWN);
  co_await UntilSlid();

  ShowSwitch(SWITCH_ON_SPRITE);
  ifSwitchAnimPlaying = false;
}

Routine RoleDrawer::BeginMoving() {
  // Set before the advert is awaited, so that presses are dropped during it as well.
  ifSwitchAnimPlaying = true;
  // Counts 4, 8 and 12 ask for an advert before anything moves; 5 to 7 go straight on.
  if (SwitchRolePanelCount % kSwitchesPerAdvert != 0) co_return;
  co_await Ads().ReqInterstitialAdRoutine(nullptr);
}

void RoleDrawer::StartSlide(Node& node, float y) {
  // One tween serves both parts, so a slide has to be waited out before the next begins. Otherwise
  // a forced hide would kill only the later one.
  panelTweener = TweenAnchoredY(this, node, y, BG_TWEEN_DURATION);
}

Routine RoleDrawer::UntilSlid() {
  while (panelTweener.IsRunning()) co_await NextFrame();
}

void RoleDrawer::ResetWait() { waitTimer = Time::RealTime(); }

void RoleDrawer::ShowSwitch(std::string_view sprite) const {
  ShowSprite(rts_b->At<Image>("btn_switch"), sprite);
}

}  // namespace kivo
