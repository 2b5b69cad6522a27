#include "ui/screens/ui_loading.h"

#include "engine/animation/armature.h"
#include "engine/core/fault.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/fingers.h"
#include "engine/resources/resources.h"
#include "ui/panels/gui_module.h"

namespace kivo {

void UILoading::FakeLoad(Action finishHandle) {
  Gui().ShowPanel(kId, DLoading{std::move(finishHandle)});
}

void UILoading::OnInit() { dbAnims = GetNode().AllInChildren<Armature>(Inactive::Include); }

void UILoading::OnClose() {
  UIBase::OnClose();
  if (CurAnimGo) CurAnimGo->SetActive(false);
  CurAnimGo = nullptr;
  Resources::UnloadUnused();  // The textures of the place that was left.
}

Routine UILoading::LoadingRoutine() {
  Fingers::LiftAll();         // Nothing may still be carried when the place changes.
  Resources::UnloadUnused();  // What this panel covers is not coming back, so it can make room.
  CurAnimGo = Random().Pick(dbAnims)->GetNode();
  CurAnimGo->SetActive(true);
  const double shownAt = Time::RealTime();
  do {
    co_await NextFrame();
    // A touch that was ended above counts as a tap. What it opens must not come along.
    Gui().DisposeAllAbove(kId);
  } while (Time::RealTime() - shownAt < WAIT_DURATION);
  // A fault in the action must not leave the child in front of this panel for good.
  if (const Action finish = WinData.FinishHandle) Guarded(finish);
  // An action that shows the map or the HUD has disposed this panel by now.
  if (!IsRetired()) Close(EUIpanelCloseType::Default);
}

}  // namespace kivo
