#pragma once

#include <limits>

#include "engine/draw/sorting.h"
#include "engine/draw/sprite.h"

namespace kivo {

// Component "mask". An unseen shape, where its sprite is at least half opaque, that renderers can
// show inside or outside of. It reaches those within its nearest sorting group (all, when it has
// none) whose order is above its back order and at most its front order.
// Fields: "sprite", "back" and "front" (no limits).
class SpriteMask final : public DrawComponent {
 public:
  const SpriteRef& GetSprite() const { return sprite_; }
  void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }

  int BackSortingOrder() const { return back_; }
  void SetBackSortingOrder(int order) { back_ = order; }
  int FrontSortingOrder() const { return front_; }
  void SetFrontSortingOrder(int order) { front_ = order; }

  void Load(const Fields& fields) override;
  void Enqueue(DrawQueue& queue) override;

 private:
  SpriteRef sprite_;
  int back_ = std::numeric_limits<int>::min();
  int front_ = std::numeric_limits<int>::max();
};

}  // namespace kivo
