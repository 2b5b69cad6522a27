/*
 * Checks that the warm-up draws each kind of drawing once, one per frame, and then stops.
 * NotingGpu stands in for the device: it paints nothing, but counts the draws and notes the kind
 * of each batch. The test builds the expected kinds by itself and compares them with those noted.
 */
#include "engine/draw/pass/shader_warm_up.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/draw/gpu.h"

namespace kivo {
namespace {

// A power of two has a single bit set, so 8 & 7 is 0, while 6 & 5 is 4.
bool IsPowerOfTwo(int side) { return (side & (side - 1)) == 0; }

// What a software rasteriser builds code for: the shading, the stencil, and whether the sides of
// the texture that is read are powers of two.
using Kind = std::tuple<Shading, Stencil, bool, bool>;

Kind KindOf(const Batch& batch) {
  // A fill reads no texture, so its sides are noted as false whatever they are; otherwise one kind
  // would count as several.
  const bool reads = batch.state.shading != Shading::Filled;
  return {batch.state.shading, batch.state.stencil, reads && IsPowerOfTwo(batch.texture->Width()),
          reads && IsPowerOfTwo(batch.texture->Height())};
}

class NotingGpu final : public Gpu {
 public:
  struct Storage final : GpuTexture {
    explicit Storage(glm::ivec2 size) : size(size) {}
    glm::ivec2 Size() const override { return size; }
    glm::ivec2 size;
  };

  std::unique_ptr<GpuTexture> Upload(const Bitmap& bitmap) override {
    return std::make_unique<Storage>(glm::ivec2(bitmap.width, bitmap.height));
  }
  std::unique_ptr<GpuTexture> UploadPng(std::string_view) override { return nullptr; }
  void Draw(const DrawList& list, GpuTexture* target) override {
    ++draws;
    // Adds 1 when there is a target texture and 0 when the draw goes to the screen.
    intoTextures += target != nullptr;
    for (const Batch& batch : list.Batches()) kinds.push_back(KindOf(batch));
  }
  Bitmap Read(GpuTexture*) override { return Bitmap(1, 1); }

  int draws = 0;
  int intoTextures = 0;
  std::vector<Kind> kinds;
};

TEST(ShaderWarmUpTest, DrawsEveryKindOfDrawingOnceOneAFrameAndThenStops) {
  std::set<Kind> expected;
  for (const Stencil stencil : {Stencil::None, Stencil::Mark, Stencil::Inside, Stencil::Outside}) {
    for (const Shading shading :
         {Shading::Solid, Shading::Plain, Shading::Tinted, Shading::Filled}) {
      // The device draws every mark alike, blended.
      if (stencil == Stencil::Mark && shading != Shading::Plain) continue;
      for (const bool wide : {false, true}) {
        for (const bool tall : {false, true}) {
          const bool reads = shading != Shading::Filled;
          // The set folds the four size cases of a fill into one. That makes 3 * 4 + 1 = 13 kinds
          // for each of three stencils and 4 for Mark, 43 in all.
          expected.insert({shading, stencil, reads && wide, reads && tall});
        }
      }
    }
  }

  NotingGpu gpu;
  ShaderWarmUp warmUp;
  int frames = 0;
  while (warmUp.Step(gpu)) {
    ++frames;
    // Stops the test at the first step that does not draw exactly once; a step that kept returning
    // true without drawing would otherwise loop for ever.
    ASSERT_EQ(gpu.draws, frames);
  }
  EXPECT_FALSE(warmUp.Step(gpu));
  EXPECT_EQ(gpu.intoTextures, frames);
  const std::set drawn(gpu.kinds.begin(), gpu.kinds.end());
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(drawn.size(), gpu.kinds.size()) << "a kind was drawn twice";
  // One batch per frame, and none from the steps that returned false.
  EXPECT_EQ(gpu.kinds.size(), frames);
}

}  // namespace
}  // namespace kivo
