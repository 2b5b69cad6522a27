#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/texture.h"

namespace kivo {

struct Vertex {
  Vec2 position{};  // Pixels from the view's bottom left.
  Vec2 texel{};     // Pixels from the texture's top left.
  Pixel color;
};

// Counter-clockwise from the picture's bottom left.
using Quad = std::array<Vertex, 4>;

// From the cheapest to the dearest; each can also draw what those before it can.
enum class Shading {
  Solid,   // Texels replace what is there.
  Plain,   // Texels are blended.
  Tinted,  // Texels are multiplied by the vertex colour and blended.
  Filled,  // The vertex colour is blended, and no texel is read. It draws nothing else.
};

enum class Stencil {
  None,
  Mark,     // Draws nothing, but marks where its texels are at least half opaque.
  Inside,   // Draws only where its mark is.
  Outside,  // Draws only where its mark is not.
};

struct BatchState {
  Shading shading = Shading::Plain;
  Stencil stencil = Stencil::None;
  int mark = 0;  // Never falls from one stencil batch to the next.
  std::optional<Rect> clip;

  bool operator==(const BatchState&) const = default;
};

// One draw call.
struct Batch {
  Texture* texture = nullptr;
  BatchState state;
  std::vector<Vertex> vertices;  // Triangles.
  float uprightArea = 0;         // The pixels that its upright quads fill, and its turned ones.
  float turnedArea = 0;
};

// A picture as a list of draw calls. It keeps its memory from one picture to the next.
struct DrawList {
 public:
  // Starts a new picture. `target` is the texture it is for, which cannot appear in it.
  void Reset(Vec2 viewSize, Color backgroundColor, const Texture* target = nullptr);

  // Adds a quad over all that is there; `state.shading` is the cheapest that can draw it. The quad
  // joins the earliest batch that it can without changing the picture. `wholeArea` is the pixels of
  // the picture that the quad is a piece of, which may be worth a draw call of its own.
  void Add(const TextureRef& texture, BatchState state, const Quad& quad, float wholeArea = 0);

  // Says that solid quads are about to cover this box. If that is all of the view, what was added
  // so far is neither drawn nor loaded; if it is a large part, what it hides is left out or cut
  // down to what shows.
  void Cover(const Rect& box, const BatchState& state);

  // Whether solid quads cover the whole view, so that the background never shows and need not be
  // cleared to first: that costs a software rasteriser up to a fifth of a blended screen.
  bool HidesBackground() const { return hidesBackground_; }

  // A mark that this picture has not used yet.
  int NewMark() { return ++marks_; }
  // False once what was drawn for that mark has been covered.
  bool HasMark(int mark) const { return mark > coveredMarks_; }

  std::span<const Batch> Batches() const { return {batches_.data(), batchCount_}; }
  // Whether some of the texture is in view.
  bool Shows(const Texture& texture) const;
  // The most screen pixels that one texel of the texture covers where it is shown; 0 where it is
  // not. A picture rendered at that detail is never shrunk on the screen, which costs a software
  // rasteriser several times the pixels that it fills.
  float ShownDetail(const Texture& texture) const;
  // Keeps every texture that was added from being dropped as unused.
  void MarkTexturesUsed() const;
  // The same for those of what Cover has hidden.
  void MarkCoveredTexturesUsed() const;
  // Loads the textures that are not covered, in view or not, so that scrolling never waits for one.
  void LoadTextures(Gpu& gpu) const;

  Vec2 size{};
  Pixel background;

 private:
  static constexpr int kGridSide = 48;

  void DiscardBatches();
  void HideUnder(const Rect& cover);
  // Keeps only the quads that still show; false when none does.
  bool HideInBatch(Batch& batch, const Rect& cover);
  std::size_t BatchFor(Texture& texture, BatchState state, bool large, std::size_t earliest);

  const Texture* target_ = nullptr;
  std::vector<TextureRef> textures_;
  std::vector<TextureRef> covered_;
  std::vector<Batch> batches_;
  std::vector<std::uint32_t> renumbered_;  // For each batch, its place once some are hidden.
  std::size_t batchCount_ = 0;
  int marks_ = 0;
  int coveredMarks_ = 0;
  bool hidesBackground_ = false;
  // For each cell of the view, the last batch that draws in it.
  std::array<std::array<std::uint32_t, kGridSide>, kGridSide> lastBatch_{};
};

// A colour as vertices and bitmaps hold it.
Pixel ToPixel(Color color);

}  // namespace kivo
