#pragma once

#include <span>
#include <string_view>

namespace kivo {

enum class UIPanelID {
  Invalid = 0,
  Init = 1,
  KivoInteract = 2,
  Bigmap = 3,
  StarPuzzle = 4,
  CathedralTips = 5,
  CarPuzzle = 6,
  RingMaker = 7,
  RewardTips = 8,
  PuzzleSelect = 9,
  StartAnim = 10,
  Loading = 11,
  Line = 12,
  Tube = 13,
};

// The layers, lowest first. Showing a HideAll panel replaces the whole stack.
enum class UIPanelPriorType { Invalid = 0, HideAll = 1, Normal = 2, PopUp = 3 };

// Default keeps a closed panel loaded for its next show; Dispose destroys it.
enum class EUIpanelCloseType { Invalid = 0, Default = 1, Dispose = 2 };

// The layer of a panel id's panel.
struct UIPanelPriorAttribute {
  UIPanelPriorType PriorType = UIPanelPriorType::Normal;
};

// What is fixed about a panel id.
struct PanelInfo {
  UIPanelID id;
  std::string_view name;
  UIPanelPriorAttribute prior;
  std::string_view path;  // Of its template; empty for a panel that cannot be loaded.
};

// One entry for every id, in the order of the ids.
std::span<const PanelInfo> AllPanels();

inline const PanelInfo& InfoOf(UIPanelID id) { return AllPanels()[static_cast<int>(id)]; }

}  // namespace kivo
