#pragma once

#include "ui/panels/advert_request.h"
#include "ui/panels/ui_base.h"

namespace kivo {

// The title. Its start button leads to the map, on the very first start by way of the intro.
class UIInit final : public Panel<UIPanelID::Init> {
 public:
  static constexpr float TITLE_TARGET_POS_Y = 282.2f;
  static constexpr float TITLE_ANIM_DURATION = 3;

  void OnInit() override;
  void OnShow(const PanelArgs& args) override;

 private:
  Routine WinLogicRoutine();
  void BtnStartHandle();
  void BtnPrivacyHandle();
  void BtnMoreAppHandle();
  void LeaveForTown();

  AdvertRequest adRoutine;
};

}  // namespace kivo
