#include "engine/draw/pass/draw_list.h"

#include <algorithm>

#include "engine/draw/pass/boxes.h"

namespace kivo {
namespace {

// From this many pixels on, the cheapest shading is worth a draw call of its own.
constexpr float kLargeArea = 200 * 200;

// No place is so wide. What lies further to the right is a closed panel, and needs no texture.
constexpr float kScrollingReach = 5000;

Rect BoundsOf(const Quad& quad) {
  Rect bounds{quad[0].position, quad[0].position};
  for (const Vertex& vertex : quad) {
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  }
  return bounds;
}

bool IsUpright(const Quad& quad) {
  return quad[0].position.y == quad[1].position.y && quad[1].position.x == quad[2].position.x &&
         quad[2].position.y == quad[3].position.y && quad[3].position.x == quad[0].position.x;
}

// Cuts an upright quad down to a box within it. The device would cut it into odd triangles, which
// cost a software rasteriser three times as much as a rectangle.
Quad Cropped(Quad quad, const Rect& box) {
  const Vertex from = quad[0], to = quad[2];
  for (Vertex& vertex : quad) {
    vertex.position = glm::clamp(vertex.position, box.min, box.max);
    const Vec2 fraction = (vertex.position - from.position) / (to.position - from.position);
    vertex.texel = from.texel + (to.texel - from.texel) * fraction;
  }
  return quad;
}

}  // namespace

Pixel ToPixel(Color color) {
  const float alpha = Clamp(color.a, 0.f, 1.f);
  const auto channel = [alpha](float value) {
    return static_cast<std::uint8_t>(Clamp(value, 0.f, 1.f) * alpha * 255 + 0.5f);
  };
  return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

void DrawList::Reset(Vec2 viewSize, Color backgroundColor, const Texture* target) {
  size = viewSize;
  background = ToPixel(backgroundColor);
  target_ = target;
  textures_.clear();
  covered_.clear();
  marks_ = 0;
  DiscardBatches();
}

void DrawList::Add(const TextureRef& texture, BatchState state, const Quad& quad) {
  if (texture.get() == target_) return;
  const Rect bounds = BoundsOf(quad);
  if (bounds.min.x > size.x + kScrollingReach) return;
  if (std::ranges::find(textures_, texture) == textures_.end()) textures_.push_back(texture);

  const Rect view{Vec2(0), size};
  const Rect seen = Intersection(bounds, state.clip ? Intersection(*state.clip, view) : view);
  if (!HasArea(seen) || quad[0].color.a == 0) return;
  const bool upright = IsUpright(quad);
  if (upright || (state.clip && Encloses(*state.clip, Intersection(bounds, view))))
    state.clip.reset();

  const glm::ivec2 first = glm::min(seen.min / size * float(kGridSide), kGridSide - 1.f);
  const glm::ivec2 last = glm::min(seen.max / size * float(kGridSide), kGridSide - 1.f);
  const auto cellsOf = [&](int row) {
    return std::span(lastBatch_[row]).subspan(first.x, last.x - first.x + 1);
  };
  std::uint32_t earliest = 0;
  for (int row = first.y; row <= last.y; ++row) {
    earliest = std::max(earliest, std::ranges::max(cellsOf(row)));
  }
  const float area = seen.Size().x * seen.Size().y;
  const std::size_t index = BatchFor(*texture, state, area >= kLargeArea, earliest);
  for (int row = first.y; row <= last.y; ++row) std::ranges::fill(cellsOf(row), index);

  (upright ? batches_[index].uprightArea : batches_[index].turnedArea) += area;
  const Quad drawn = upright && seen != bounds ? Cropped(quad, seen) : quad;
  for (const int corner : {0, 1, 2, 2, 3, 0}) batches_[index].vertices.push_back(drawn[corner]);
}

void DrawList::Cover(const Rect& box, const BatchState& state) {
  const Rect seen = state.clip ? Intersection(box, *state.clip) : box;
  if (state.stencil != Stencil::None || !Encloses(seen, {Vec2(0), size})) return;
  covered_.insert(covered_.end(), textures_.begin(), textures_.end());
  textures_.clear();
  DiscardBatches();
}

std::size_t DrawList::BatchFor(Texture& texture, BatchState state, bool large,
                               std::size_t earliest) {
  for (std::size_t i = earliest; i < batchCount_; ++i) {
    BatchState offered = batches_[i].state;
    if (!large) offered.shading = std::min(offered.shading, state.shading);
    if (batches_[i].texture == &texture && offered == state) return i;
  }

  if (batchCount_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[batchCount_];
  if (!large) state.shading = std::max(state.shading, Shading::Plain);
  batch.texture = &texture;
  batch.state = state;
  batch.vertices.clear();
  batch.uprightArea = batch.turnedArea = 0;
  return batchCount_++;
}

void DrawList::DiscardBatches() {
  batchCount_ = 0;
  coveredMarks_ = marks_;
  lastBatch_ = {};
}

bool DrawList::Shows(const Texture& texture) const {
  return std::ranges::find(Batches(), &texture, &Batch::texture) != Batches().end();
}

void DrawList::MarkTexturesUsed() const {
  for (const TextureRef& texture : textures_) texture->MarkUsed();
}

void DrawList::MarkCoveredTexturesUsed() const {
  for (const TextureRef& texture : covered_) texture->MarkUsed();
}

void DrawList::LoadTextures(Gpu& gpu) const {
  for (const TextureRef& texture : textures_) texture->Load(gpu);
}

}  // namespace kivo
