#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "engine/canvas/pointer.h"
#include "engine/routines/routine.h"

namespace kivo {

class PuzzleBag;
class ScrollRect;

struct DPuzzle {
  int puzzleItemId = 0;  // A row of puzzleProp; 0 for no item.
};

// One entry of the bag. A drag to the right pulls its icon out, to be offered to the scene; any
// other drag scrolls the list. It follows one finger only, and is pulled out only once: an icon
// that nothing takes comes back as a new entry. A pulled-out entry stays in the list, hidden, until
// the bag is rebuilt.
class PuzzleItem final : public Object {
 public:
  static constexpr float STD_ICON_SIZE = 110;
  static constexpr float ROLLBACK_ANIM_DURATION = 0.4f;

  PuzzleItem(PuzzleBag& bag, DPuzzle data);

  // Takes the view that the list has made for it.
  void Init(Node& view, ScrollRect& list, Node& effects);
  // Shows the item's name and icon.
  void LoadData();
  // Destroys the icon, wherever that is. The view is the list's.
  void Dispose();

  // Gone once the entry is pulled out and has been used or has slid back.
  Node& Icon() const { return *goIcon; }
  bool IsPulledOut() const { return ifHide; }

  const DPuzzle ItemData;

 private:
  void OnBeginDrag(Node&, const PointerData& data);
  void OnDrag(Node&, const PointerData& data);
  void OnEndDrag(Node&, const PointerData& data);
  void HideItem();
  bool IsTakenAt(Vec2 screenPos) const;
  Routine RollbackRoutine();

  Handle<PuzzleBag> bag_;
  Handle<Node> Obj;
  Handle<Node> goIcon;
  Handle<ScrollRect> srPuzzle;
  Handle<Node> rtsIconRoot;
  Tween slide_;
  std::optional<int> pointer_;
  bool ifHide = false;
};

}  // namespace kivo
