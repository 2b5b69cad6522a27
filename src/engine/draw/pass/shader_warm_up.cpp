#include "engine/draw/pass/shader_warm_up.h"

#include "engine/draw/pass/boxes.h"

namespace kivo {
namespace {

constexpr int kSide = 8;

// So large that no shading is raised to a dearer one to share a draw call.
constexpr float kWholeArea = 1e6f;

Quad QuadOver(const Rect& box) {
  Quad quad;
  const auto corners = Corners(box);
  for (int i = 0; i < 4; ++i) quad[i] = {corners[i], corners[i], ToPixel({})};
  return quad;
}

}  // namespace

ShaderWarmUp::ShaderWarmUp() : target_(Texture::RenderTarget(kSide, kSide)) {
  for (const glm::ivec2 size : {glm::ivec2(4, 4), {4, 3}, {3, 4}, {3, 3}}) {
    textures_.push_back(Texture::FromBitmap(Bitmap(size.x, size.y)));
  }
  for (std::size_t texture = 0; texture < textures_.size(); ++texture) {
    for (const Stencil stencil :
         {Stencil::None, Stencil::Mark, Stencil::Inside, Stencil::Outside}) {
      for (const Shading shading :
           {Shading::Solid, Shading::Plain, Shading::Tinted, Shading::Filled}) {
        // Every mark is drawn by one program, blended, whatever its shading; a fill reads no
        // texture.
        const bool sameMark = stencil == Stencil::Mark && shading != Shading::Plain;
        if (sameMark || (shading == Shading::Filled && texture > 0)) continue;
        kinds_.push_back({texture, {.shading = shading, .stencil = stencil, .mark = 1}});
      }
    }
  }
}

bool ShaderWarmUp::Step(Gpu& gpu) {
  if (next_ == kinds_.size()) return false;
  const Kind& kind = kinds_[next_++];
  DrawList& list = target_->Record();
  list.Reset(Vec2(kSide), {}, target_.get());
  list.Add(textures_[kind.texture], kind.state, QuadOver({Vec2(1), Vec2(kSide - 1)}), kWholeArea);
  target_->Load(gpu);
  return true;
}

}  // namespace kivo
