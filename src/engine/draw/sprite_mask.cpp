/*
 * Reads a mask's sprite and order limits, keeping the limits that are absent, and queues it only
 * with a sprite.
 */
#include "engine/draw/sprite_mask.h"

#include "engine/draw/pass/draw_queue.h"
#include "engine/resources/fields.h"

namespace kivo {

void SpriteMask::Load(const Fields& fields) {
  sprite_ = Sprite::FromField(fields["sprite"]);
  back_ = fields["back"].AsInt(back_);
  front_ = fields["front"].AsInt(front_);
}

void SpriteMask::Enqueue(DrawQueue& queue) {
  if (sprite_) queue.Add(*this);
}

}  // namespace kivo
