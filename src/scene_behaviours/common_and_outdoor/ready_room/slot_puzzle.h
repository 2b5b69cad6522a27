#pragma once

#include <optional>
#include <vector>

#include "host/progress/puzzle_event.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

class Animator;

// A board with a slot for each of four bag items. Once all are filled it shows the green diamond.
class ReadyroomPuzzle_CB final : public KivoCustomDecoratorBase {
 public:
  // Named like the animator's triggers and states.
  enum class EPuzzleState { Invalid, show, hide, hidden, shown };

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  // A slot. Its node is named by the id of the bag item that it takes.
  struct PuzzleItem {
    explicit PuzzleItem(Node& root);
    void UpdateState() const;

    Handle<Collider2D> collider;
    int bagItem = 0;
    EPuzzleEvent puzzleData{};
    bool ifTriggered = false;
  };

  void InitPuzzleState();
  void ChangePuzzleState(EPuzzleState state);
  bool AllTriggered() const;
  // Whether a slot took the dropped bag item; no answer for an item that has no slot here.
  std::optional<bool> PuzzleItemTriggerHandle(const std::vector<RaycastHit2D>& hits, int bagItem);
  void ReceivePuzzleOneTriggeredHandle();
  void OnClickHandle(const KivoGesture& gesture);
  Routine Reveal();
  Routine PutAway();

  std::vector<PuzzleItem> Puzzles;
  EPuzzleState puzzleState = EPuzzleState::Invalid;
  Handle<Animator> amtPuzzle;
  Handle<Collider2D> colDiamond;
};

}  // namespace kivo
