#include "engine/draw/pass/draw_list.h"

#include <algorithm>

#include "engine/draw/pass/boxes.h"

namespace kivo {
namespace {

// From this many pixels on, the cheapest shading is worth a draw call of its own.
constexpr float kLargeArea = 200 * 200;

// A cover of less of the view hides too little to be worth looking for what is under it.
constexpr float kLargeCover = 0.125f;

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

// What still shows of a box under a cover, if that is a box too; all of it if it is not.
Rect LeftShowing(Rect box, const Rect& cover) {
  const bool acrossX = cover.min.x <= box.min.x && cover.max.x >= box.max.x;
  const bool acrossY = cover.min.y <= box.min.y && cover.max.y >= box.max.y;
  const auto cut = [](float& min, float& max, float coverMin, float coverMax) {
    if (coverMin <= min) {
      min = std::max(min, coverMax);
    } else if (coverMax >= max) {
      max = std::min(max, coverMin);
    }
  };
  if (acrossX) cut(box.min.y, box.max.y, cover.min.y, cover.max.y);
  if (acrossY) cut(box.min.x, box.max.x, cover.min.x, cover.max.x);
  return box;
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
  hidesBackground_ = false;
  DiscardBatches();
}

void DrawList::Add(const TextureRef& texture, BatchState state, const Quad& quad, float wholeArea) {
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
  const float area = AreaOf(seen);
  const bool large = std::max(area, wholeArea) >= kLargeArea;
  const std::size_t index = BatchFor(*texture, state, large, earliest);
  for (int row = first.y; row <= last.y; ++row) std::ranges::fill(cellsOf(row), index);

  (upright ? batches_[index].uprightArea : batches_[index].turnedArea) += area;
  const Quad drawn = upright && seen != bounds ? Cropped(quad, seen) : quad;
  for (const int corner : {0, 1, 2, 2, 3, 0}) batches_[index].vertices.push_back(drawn[corner]);
}

void DrawList::Cover(const Rect& box, const BatchState& state) {
  const Rect seen = state.clip ? Intersection(box, *state.clip) : box;
  const Rect view{Vec2(0), size};
  if (state.stencil != Stencil::None) return;
  if (!Encloses(seen, view)) {
    const Rect seenInView = Intersection(seen, view);
    if (AreaOf(seenInView) >= kLargeCover * AreaOf(view)) HideUnder(seenInView);
    return;
  }
  covered_.insert(covered_.end(), textures_.begin(), textures_.end());
  textures_.clear();
  DiscardBatches();
  hidesBackground_ = true;
}

std::size_t DrawList::BatchFor(Texture& texture, BatchState state, bool large,
                               std::size_t earliest) {
  for (std::size_t i = earliest; i < batchCount_; ++i) {
    BatchState offered = batches_[i].state;
    if (!large && offered.shading != Shading::Filled) {
      offered.shading = std::min(offered.shading, state.shading);
    }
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

void DrawList::HideUnder(const Rect& box) {
  // An edge may be filtered with what lies beyond it, so only whole pixels well within count.
  Rect cover{glm::ceil(box.min + 1.f), glm::floor(box.max - 1.f)};
  if (!HasArea(cover)) return;
  // Nothing is drawn beyond the view, so an edge there needs no margin.
  for (const int axis : {0, 1}) {
    if (box.min[axis] <= 0) cover.min[axis] = -kScrollingReach;
    if (box.max[axis] >= size[axis]) cover.max[axis] = size[axis] + kScrollingReach;
  }
  renumbered_.resize(std::max(renumbered_.size(), batchCount_));
  std::size_t kept = 0;
  for (std::size_t i = 0; i < batchCount_; ++i) {
    // A mark draws nothing, and what is drawn later may still need it.
    const bool shows =
        batches_[i].state.stencil == Stencil::Mark || HideInBatch(batches_[i], cover);
    if (shows && kept != i) std::swap(batches_[kept], batches_[i]);
    if (shows) ++kept;
    // The cells of a batch that went are taken to be the next one's before it, which is never too
    // early for what is added later.
    renumbered_[i] =
        static_cast<std::uint32_t>(shows ? kept - 1 : std::max<std::size_t>(kept, 1) - 1);
  }
  if (kept == batchCount_) return;
  batchCount_ = kept;
  for (auto& row : lastBatch_) {
    for (std::uint32_t& cell : row) cell = renumbered_[cell];
  }
}

bool DrawList::HideInBatch(Batch& batch, const Rect& cover) {
  std::vector<Vertex>& vertices = batch.vertices;
  std::size_t kept = 0;
  for (std::size_t v = 0; v < vertices.size(); v += 6) {
    const Quad quad{vertices[v], vertices[v + 1], vertices[v + 2], vertices[v + 4]};
    const Rect bounds = BoundsOf(quad);
    const bool upright = IsUpright(quad);
    Rect shows = bounds;
    if (upright) {
      shows = LeftShowing(bounds, cover);
      batch.uprightArea = std::max(0.f, batch.uprightArea - AreaOf(bounds) + AreaOf(shows));
    } else if (Encloses(cover, bounds)) {
      shows = {};
      batch.turnedArea = std::max(0.f, batch.turnedArea - AreaOf(bounds));
    }
    if (!HasArea(shows)) continue;
    const Quad drawn = shows != bounds ? Cropped(quad, shows) : quad;
    for (const int corner : {0, 1, 2, 2, 3, 0}) vertices[kept++] = drawn[corner];
  }
  vertices.resize(kept);
  return kept > 0;
}

void DrawList::DiscardBatches() {
  batchCount_ = 0;
  coveredMarks_ = marks_;
  lastBatch_ = {};
}

bool DrawList::Shows(const Texture& texture) const {
  return std::ranges::find(Batches(), &texture, &Batch::texture) != Batches().end();
}

float DrawList::ShownDetail(const Texture& texture) const {
  float detail = 0;
  for (const Batch& batch : Batches()) {
    if (batch.texture != &texture) continue;
    // Two triangles a quad; the first one's sides from its first corner are two of the quad's.
    for (std::size_t first = 0; first + 2 < batch.vertices.size(); first += 6) {
      for (const std::size_t corner : {first + 1, first + 2}) {
        const Vertex& from = batch.vertices[corner - 1];
        const Vertex& to = batch.vertices[corner];
        const float texels = glm::length(to.texel - from.texel);
        if (texels > 0)
          detail = std::max(detail, glm::length(to.position - from.position) / texels);
      }
    }
  }
  return detail;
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
