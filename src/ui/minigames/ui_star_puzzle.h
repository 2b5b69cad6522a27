#pragma once

#include <array>
#include <memory>
#include <vector>

#include "ui/panels/ui_base.h"

namespace kivo {

class Animator;

struct DStarPuzzle {
  Action finishHandle;  // Runs once, when the puzzle is solved; may be empty.
};

// A memory game: nine stars light up one after another, and the child taps them in the same order.
// A wrong tap puts them all out. The template marks each star's place as "places/<position>".
class UIStarPuzzle final : public PanelWith<UIPanelID::StarPuzzle, DStarPuzzle> {
 public:
  using DStarPuzzle = kivo::DStarPuzzle;
  static constexpr int MAX_STAR_NUM = 9;

  // Each is named like its animator's trigger.
  enum class EStarState { Invalid, idle, show, hide };

  class StarItem final : public Object {
   public:
    // The stars' positions, in the order in which they must be tapped.
    static constexpr std::array<int, MAX_STAR_NUM> PuzzleRes = {5, 7, 3, 0, 8, 2, 6, 1, 4};
    static inline bool ifStart = false;    // Taps count.
    static inline bool ifPreview = false;  // The order is being shown.

    // Puts every star out, and expects the first of the order.
    static void StartOver();

    void Attach(Node& view, int position);
    void SetState(EStarState state);

   private:
    void OnTap();
    Routine Answer();

    static inline int nextInd = 0;  // Into PuzzleRes.

    int index = 0;
    Handle<Animator> amtStar;
    EStarState _state = EStarState::Invalid;
  };

  void OnInit() override;
  void OnClose() override;

 private:
  void LoadWinData() override;
  void StarItemDVCallback(Node& view, StarItem& star, int position);
  Routine Demonstrate();
  void OnSolved();
  void DisposeStars();

  std::vector<std::unique_ptr<StarItem>> Stars;
  RoutineHandle demonstration_;
};

}  // namespace kivo
