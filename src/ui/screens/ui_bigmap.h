#pragma once

#include <deque>
#include <map>

#include "ui/panels/advert_request.h"
#include "ui/panels/ui_base.h"

namespace kivo {

// A building of the map: a button that leads into its location.
class BuildingItem : public Object {
 public:
  // From the name of a building's node to the id of the location that it leads to.
  static inline const std::map<std::string, int> BuildingDict = {{"1", 15}, {"2", 11}, {"3", 13},
                                                                 {"4", 14}, {"5", 16}, {"6", 12}};

  explicit BuildingItem(Node& building);

 private:
  void BtnClickBuildingHandle();
  void EnterSceneHandle();

  // Clicks on any building in this run.
  static inline int enterTimes = 0;

  int sceneId_;
  AdvertRequest adRoutine;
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
  // A picture that is seen only by day, or only by night.
  struct Layer {
    Handle<Image> image;
    bool byDay = false;

    float Alpha(bool day) const { return day == byDay ? 1 : 0; }
  };

  void HideBigmapHandle() { Park(); }
  void ShowBigmapHandle();
  void LoadDaytimeStateImmediately();
  void ShowSunOrMoon(bool day);
  void BtnSunMoonHandle();
  Routine ChangeDaytime();

  std::deque<BuildingItem> Buildings;
  std::vector<Layer> layers_;
  RoutineHandle daytimeChange_;
};

}  // namespace kivo
