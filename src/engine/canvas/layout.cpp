#include "engine/canvas/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"

namespace kivo {

void LayoutGroup::Load(const Fields& fields) {
  spacing_ = fields["spacing"].AsVec2(spacing_);
  padding_ = fields["padding"].AsVec2(padding_);
  align_ = fields["align"].AsVec2(align_);
}

void LayoutGroup::Arrange() {
  items_.clear();
  for (const auto& child : GetNode().Children()) {
    RectTransform* item = child->Get<RectTransform>();
    if (item && child->IsActive() && !child->IsRetired()) items_.push_back(item);
  }
  RectTransform& rect = RectOf(GetNode());
  const Vec2 size = Measure(items_, rect.Size() - 2.f * padding_);
  if (const SizeFitter* fitter = GetNode().Get<SizeFitter>()) {
    const Vec2 needed = size + 2.f * padding_;
    rect.SetSize({fitter->fitsWidth ? needed.x : rect.Size().x,
                  fitter->fitsHeight ? needed.y : rect.Size().y});
  }
  const Vec2 spare = rect.Size() - 2.f * padding_ - size;
  const Vec2 corner = rect.LocalRect().min + padding_ + spare * align_;
  Fill(items_, {corner, corner + size});
}

void LayoutGroup::Place(RectTransform& item, Vec2 corner) {
  const Vec2 position = corner - Vec2(item.LocalRect().min.x, item.LocalRect().max.y);
  if (Vec2(item.GetNode().LocalPosition()) != position) item.GetNode().SetLocalPosition(position);
}

Vec2 VerticalLayout::Measure(const Items& items, Vec2) const {
  Vec2 size{0, items.empty() ? 0 : -spacing_.y};
  for (const RectTransform* item : items) {
    size = {std::max(size.x, item->Size().x), size.y + item->Size().y + spacing_.y};
  }
  return size;
}

void VerticalLayout::Fill(const Items& items, const Rect& block) const {
  float top = block.max.y;
  for (RectTransform* item : items) {
    Place(*item, {block.min.x + (block.Size().x - item->Size().x) * align_.x, top});
    top -= item->Size().y + spacing_.y;
  }
}

void GridLayout::Load(const Fields& fields) {
  LayoutGroup::Load(fields);
  cell_ = fields["cell"].AsVec2();
  columns_ = fields["columns"].AsInt(0);
  if (cell_.x + spacing_.x <= 0) fields["cell"].Fail("a cell needs a width");
}

Vec2 GridLayout::Measure(const Items& items, Vec2 room) const {
  if (items.empty()) return {};
  constexpr float kRounding = 0.01f;
  const Vec2 pitch = cell_ + spacing_;
  const int count = static_cast<int>(items.size());
  const int fitting = static_cast<int>((room.x + spacing_.x + kRounding) / pitch.x);
  const int columns = std::clamp(columns_ > 0 ? columns_ : fitting, 1, count);
  return Vec2(columns, (count + columns - 1) / columns) * pitch - spacing_;
}

void GridLayout::Fill(const Items& items, const Rect& block) const {
  const Vec2 pitch = cell_ + spacing_;
  const long columns = std::lround((block.Size().x + spacing_.x) / pitch.x);
  long index = 0;
  for (RectTransform* item : items) {
    item->SetSize(cell_);
    Place(*item, Vec2(block.min.x, block.max.y) + Vec2(index % columns, -index / columns) * pitch);
    ++index;
  }
}

void SizeFitter::Load(const Fields& fields) {
  fitsWidth = fields["width"].AsBool(fitsWidth);
  fitsHeight = fields["height"].AsBool(fitsHeight);
}

}  // namespace kivo
