#pragma once

#include <optional>
#include <vector>

#include "ui/panels/advert_request.h"
#include "ui/panels/ui_base.h"

namespace kivo {

// The hint book: every collectable, two to a spread, each with a button that opens its hint.
class UIPuzzleSelect final : public Panel<UIPanelID::PuzzleSelect> {
 public:
  void OnInit() override;
  void OnShow(const PanelArgs& args) override;
  void OnClose() override;

 private:
  // One page.
  class PuzzleSelectItem final : public Object {
   public:
    // Every so many requests for a hint go through an advert.
    static constexpr int AD_DURATION = 2;

    explicit PuzzleSelectItem(Node& page);
    // Shows the item of that id; without one, the page is blank.
    void ShowPuzzle(std::optional<int> id);
    void StopAdvert() const { advert_.Stop(); }

   private:
    void RequestHint();
    void OpenHint() const;

    static inline int adRatio = 1;

    Handle<Node> Root;
    int itemId_ = 0;
    AdvertRequest advert_;
  };

  // Turns to the spread whose left page has that place in the list.
  void ChangePages(int index);

  std::vector<int> allPuzzles;
  int curPuzzleInd = -1;
  std::optional<PuzzleSelectItem> pageL;
  std::optional<PuzzleSelectItem> pageR;
};

}  // namespace kivo
