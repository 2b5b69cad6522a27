/*
 * Holds the table of panels that InfoOf indexes by an id's number, so a row's place, and not its
 * id field, decides which one is found.
 */
#include "ui/panels/panel_ids.h"

namespace kivo {

std::span<const PanelInfo> AllPanels() {
  using enum UIPanelID;
  constexpr UIPanelPriorAttribute HideAll{UIPanelPriorType::HideAll};
  constexpr UIPanelPriorAttribute PopUp{UIPanelPriorType::PopUp};
  // A new row must stand at its id's number: Invalid is at 0 and Tube at 13. The array is static
  // because the returned span only points into it. Empty braces for the layer mean Normal.
  static constexpr PanelInfo kPanels[] = {
      {Invalid, "Invalid", HideAll, ""},
      {Init, "Init", HideAll, "ui/uiinit/UIInit"},
      {KivoInteract, "KivoInteract", {}, "ui/uikivointeract/UIKivoInteract"},
      {Bigmap, "Bigmap", HideAll, "ui/uibigmap/UIBigmap"},
      {StarPuzzle, "StarPuzzle", PopUp, "ui/uistarpuzzle/UIStarPuzzle"},
      {CathedralTips, "CathedralTips", PopUp, "ui/uicathedraltips/UICathedralTips"},
      {CarPuzzle, "CarPuzzle", PopUp, ""},
      {RingMaker, "RingMaker", PopUp, "ui/uiringmaker/UIRingMaker"},
      {RewardTips, "RewardTips", PopUp, "ui/uirewardtips/UIRewardTips"},
      {PuzzleSelect, "PuzzleSelect", PopUp, "ui/uipuzzleselect/UIPuzzleSelect"},
      {StartAnim, "StartAnim", PopUp, "ui/uistartanim/UIStartAnim"},
      {Loading, "Loading", PopUp, "ui/uiloading/UILoading"},
      {Line, "Line", PopUp, "ui/uiline/UILine"},
      {Tube, "Tube", PopUp, "ui/uitube/UITube"},
  };
  return kPanels;
}

}  // namespace kivo
