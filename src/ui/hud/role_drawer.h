#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "engine/routines/routine.h"
#include "ui/hud/role_strip.h"

namespace kivo {

enum class ESwitchState { Invalid = 0, On = 1, Off = 2 };

// The drawer along the HUD's bottom edge, which holds the strip of characters. It opens and closes
// by its switch, raising and lowering the scene, and closes by itself when it is left alone.
class RoleDrawer final : public Object {
 public:
  static constexpr float AUTO_HIDE_ROLE_DURATION = 10;  // Real seconds.

  // `group` is the HUD's bottom group.
  explicit RoleDrawer(Node& group);
  void Dispose();

  RoleStrip& Strip() { return strip_; }
  // Shows the strip, which is filled on the first call.
  void InitRoles();
  // Hides it. A character that is being hauled out goes back in.
  void HideRoles();

  ESwitchState SwitchState() const { return switchState; }
  // Starts to open or to close, unless it is moving.
  void ChangeSwitchState(ESwitchState state);
  // Closes at once.
  void ForceRolePanelHide();

  // Whether it stands open, at rest, and takes a character.
  bool IsReady() const;
  // The world point under a screen point, if that is within its drop area.
  std::optional<Vec3> PointOnDrawer(Vec2 screenPos) const;

  bool ifBtnSwitchValid = true;

 private:
  void AddEvents();
  void RoleBGOnBeginDragWithData(Node&, const PointerData& data);
  void RoleBGOnDragWithData(Node&, const PointerData& data);
  void RoleEndDragWithData(Node&, const PointerData& data);
  void ForceToHideRolePanelHandle();
  void BtnSwitchHandle();
  void ResetWait();

  Routine SwitchStateRoutine(ESwitchState state);
  Routine Opening();
  Routine UntilLeftAlone();
  Routine Closing();
  Routine BeginMoving();
  void StartSlide(Node& node, float y);
  Routine UntilSlid();
  void ShowSwitch(std::string_view sprite) const;

  Handle<Node> rts_b;
  Handle<Node> rts_roles;
  RoleStrip strip_;
  ESwitchState switchState = ESwitchState::Invalid;
  bool ifSwitchAnimPlaying = false;
  bool ifValidAutoHide = true;
  int SwitchRolePanelCount = 0;
  double waitTimer = 0;
  RoutineHandle BtnSwitchRoutine;
  Tween panelTweener;
};

}  // namespace kivo
