/*
 * Starts a hand-over of a new unit when a drag begins, unless handOver_ is still carrying an
 * earlier one.
 */
#include "scene_behaviours/common_and_outdoor/lawn/cake_cart.h"

namespace kivo {
namespace {

constexpr int kCakeUnit = 12150;

}  // namespace

void LawnCartCake_CB::SetUp() { WhenDragStarts(&LawnCartCake_CB::OnBeginDragHandle); }

void LawnCartCake_CB::OnBeginDragHandle(const KivoGesture& gesture) {
  if (!handOver_.IsCarrying()) handOver_.BeginWithNew(kCakeUnit, gesture);
}

}  // namespace kivo
