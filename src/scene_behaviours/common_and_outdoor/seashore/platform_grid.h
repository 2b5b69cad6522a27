#pragma once

#include <array>
#include <vector>

#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

class SpriteRenderer;

// The dance floor: every child of the root is a tile that a tap lights or darkens. The right
// pattern raises the DJ's podium, but only once its hint has been seen.
class PlatformGrid_CB final : public KivoCustomDecoratorBase {
 public:
  // The tiles that must be lit, counted from 1.
  static constexpr std::array GridRes = {2, 3, 5, 8, 10, 11};
  static constexpr float GRID_ANIM_DURATION = 0.2f;

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  struct GridItem {
    // Starts dark.
    explicit GridItem(Node& root);
    // A tile does not answer while it fades.
    bool IfTriggerThisUnit(const KivoGesture& gesture) const;
    void ChangeGrid(const Object* owner);

    Handle<Collider2D> colTrigger;
    Handle<SpriteRenderer> spImg;
    Tween fade;
    bool gridState = false;
  };

  void OnClickHandle(const KivoGesture& gesture);
  bool ShowsThePattern() const;
  void FoundGridTipsHandle();
  void ResRightHandle();

  std::vector<GridItem> Grids;
  bool ifFoundTips = false;
};

}  // namespace kivo
