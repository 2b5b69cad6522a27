/*
 * Draws a whole sprite, or plain white without one, stretched over the node's rectangle.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/rect_transform.h"
#include "engine/draw/painter.h"
#include "engine/scene/node.h"

namespace kivo {

void Image::Load(const Fields& fields) {
  Graphic::Load(fields);
  sprite_ = Sprite::FromField(fields["sprite"]);
}

void Image::Awake() {
  Graphic::Awake();
  const RectTransform& rect = GetRect();
  // Only an image whose anchors coincide is resized; where they lie apart, a zero size delta is
  // left alone.
  if (rect.SizeDelta() == Vec2{} && rect.AnchorMin() == rect.AnchorMax()) SetNativeSize();
}

void Image::Draw(Painter& painter) {
  const Sprite& sprite = sprite_ ? *sprite_ : *Sprite::White();
  painter.DrawPart(sprite, {Vec2(0), sprite.Size()}, GetRect().LocalRect(),
                   GetNode().LocalToWorld());
}

void Image::SetNativeSize() {
  if (sprite_) GetRect().SetSize(sprite_->Size());
}

}  // namespace kivo
