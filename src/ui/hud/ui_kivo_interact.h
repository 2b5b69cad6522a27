#pragma once

#include <memory>

#include "ui/hud/d_kivo_interact.h"
#include "ui/panels/advert_request.h"
#include "ui/panels/ui_base.h"

namespace kivo {

class PuzzleBag;
class RoleDrawer;

// The HUD under which every location is played: the back and hint buttons, the bag and the
// character drawer. Showing it enters a location. It stays loaded, and listening, once it is left.
class UIKivoInteract final : public PanelWith<UIPanelID::KivoInteract, DKivoInteract> {
 public:
  // The cathedral, to which the hidden room behind it returns.
  static constexpr int ROOT_SCENE = 11;

  UIKivoInteract();
  ~UIKivoInteract() override;

  void OnInit() override;
  void OnClose() override;
  void OnDispose() override;

  PuzzleBag& Bag() const { return *bag_; }
  RoleDrawer& Drawer() const { return *drawer_; }

  // Flies a trail into the bag from `pos`, in pixels from the screen's centre. `finish` runs 2.5
  // seconds later, even if the location has been left by then.
  void PlayFlowEff(Vec2 pos, Action finish);

 private:
  void AddEvent();
  void LoadWinData() override { Run(KivoInteractRoutine()); }
  // Enters the location of WinData.
  Routine KivoInteractRoutine();
  void OnSceneLoadedHandle();
  void OnSwitchSceneHandle();

  void BtnBackClickHandle();
  void LeaveScene();
  void BtnTipsHandle();
  void OpenHintBook();
  void SelectPuzzleBtnHandle();

  static inline int PuzzleBtnTimes = 0;

  std::unique_ptr<PuzzleBag> bag_;
  std::unique_ptr<RoleDrawer> drawer_;
  AdvertRequest adRoutine;
  AdvertRequest puzzleAdRoutine;
  bool ifPuzzleAdRecorded = false;  // From the hint button's advert request until it reports.
};

// The HUD. Throws until a location has been entered.
UIKivoInteract& Hud();

}  // namespace kivo
