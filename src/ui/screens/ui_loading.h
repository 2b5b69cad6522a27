#pragma once

#include <vector>

#include "ui/panels/ui_base.h"

namespace kivo {

class Armature;

struct DLoading {
  Action FinishHandle;
};

// Covers every change of place with one of its animations. It loads nothing itself.
class UILoading final : public PanelWith<UIPanelID::Loading, DLoading> {
 public:
  static constexpr float WAIT_DURATION = 2.5f;  // Real seconds.

  // Shows the panel; when its time is up it runs `finishHandle` and then closes.
  static void FakeLoad(Action finishHandle);

  void OnInit() override;
  void OnClose() override;

 private:
  void LoadWinData() override { Run(LoadingRoutine()); }
  Routine LoadingRoutine();

  std::vector<Handle<Armature>> dbAnims;
  Handle<Node> CurAnimGo;
};

}  // namespace kivo
