#pragma once

#include "ui/panels/ui_base.h"

namespace kivo {

struct DTips {
  // The pictures, by the place in which each is found.
  static constexpr int kCathedral = 0, kHotel = 1, kSeashore = 2;

  int index = kCathedral;
  Action closeHandle;  // Runs once the picture has gone; may be empty.
};

// Shows one of three hint pictures over the scene, until the child taps.
class UICathedralTips final : public PanelWith<UIPanelID::CathedralTips, DTips> {
 public:
  using DTips = kivo::DTips;

  void OnInit() override;

 private:
  static constexpr const char* SHOW_ANIM_NAME = "show";
  static constexpr const char* HIDE_ANIM_NAME = "hide";

  void LoadWinData() override { Run(ShowUntilTapped()); }
  Routine ShowUntilTapped();

  bool tapped_ = false;
};

}  // namespace kivo
