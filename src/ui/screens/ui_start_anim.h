#pragma once

#include "ui/panels/ui_base.h"

namespace kivo {

class Armature;

struct DStartAnim {
  Action FinishHandle;
};

// The intro: it plays its animation once, runs the finish handle and disposes itself.
class UIStartAnim final : public PanelWith<UIPanelID::StartAnim, DStartAnim> {
 public:
  static constexpr const char* AMT_NAME = "idle";
  static constexpr const char* INTRO_ANIM_NAME = "hd";

  void OnInit() override;

 private:
  void LoadWinData() override { Run(AnimRoutine()); }
  Routine AnimRoutine();
  void PlayDBAnimationHandle();
  void ShowCorvaneMaskHandle();

  Handle<Armature> dbIntro;
};

}  // namespace kivo
