#pragma once

#include <optional>
#include <vector>

#include "host/progress/puzzle_event.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

class SpriteRenderer;

// The front of the cage, with a keyhole for each of the town's six diamonds. When all are set it
// floats away, for good.
class CathedralCageCover_CB final : public KivoCustomDecoratorBase {
 public:
  static constexpr float MOVE_DELTA_Y = 14;
  static constexpr float MOVE_DURATION = 4;

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  struct Keyhole {
    Handle<Collider2D> target;
    Handle<SpriteRenderer> diamond;
    EPuzzleEvent step = EPuzzleEvent::Invalid;
    bool isSet = false;
  };

  void OnSceneLoadedHandle();
  std::optional<bool> PuzzleItemTriggerHandle(std::vector<RaycastHit2D> hits, int item);
  void TriggerDiamond(int item, bool withEffect);
  bool AllDiamondsSet() const;
  Routine OpenWhenAllAreSet();

  // By bag item.
  OrderedMap<int, Keyhole> DiamondDict;
  bool ifDoorOpened = false;
};

}  // namespace kivo
