#pragma once

#include <deque>

#include "ui/panels/advert_request.h"
#include "ui/panels/ui_base.h"

namespace kivo {

// A building of the map: a button that leads into its location.
class BuildingItem : public Object {
 public:
  // The node's name, "1" to "6", says where it leads.
  explicit BuildingItem(Node& building);

 private:
  void BtnClickBuildingHandle();
  void EnterSceneHandle();

  // Clicks on any building in this run.
  static inline int enterTimes = 0;

  int sceneId_;
  AdvertRequest advert_;
};

// The town map, with the sun and moon that switch between day and night. While a location is
// played it stays on the stack, parked.
class UIBigmap final : public Panel<UIPanelID::Bigmap> {
 public:
  static constexpr float DAYTIME_CHANGE_DURATION = 3;
  static constexpr float CHANGE_TIME_RATIO = 0.6f;  // The share of that for setting,
  static constexpr float SHOW_TIME_RATIO = 0.2f;    // and for rising.
  static constexpr float SKY_CHANGE_DURATION = 1.5f;

  void OnInit() override;
  void OnShow(const PanelArgs& args) override;

 private:
  void ShowBigmapHandle();
  void LoadDaytimeStateImmediately();
  void ShowSunOrMoon(bool day);
  void BtnSunMoonHandle();
  Routine ChangeDaytime();

  std::deque<BuildingItem> Buildings;
  RoutineHandle daytimeChange_;
};

}  // namespace kivo
