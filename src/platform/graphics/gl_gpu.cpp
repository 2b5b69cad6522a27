#include "platform/graphics/gl_gpu.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/draw/pass/draw_list.h"
#include "platform/graphics/png_reader.h"
#include "platform/heap.h"

namespace kivo {
namespace {

constexpr int kStencilValues = 255;
constexpr int kRowsPerBand = 16;
constexpr int kLargeTexture = 2048 * 1024;

void SetEnabled(GLenum capability, bool enabled) {
  enabled ? glEnable(capability) : glDisable(capability);
}

void SetClip(const std::optional<Rect>& clip, glm::vec2 viewSize, glm::vec2 targetSize) {
  SetEnabled(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const glm::ivec2 min = glm::round(clip->min / viewSize * targetSize);
  const glm::ivec2 max = glm::round(clip->max / viewSize * targetSize);
  glScissor(min.x, static_cast<int>(targetSize.y) - max.y, max.x - min.x, max.y - min.y);
}

void SetStencil(const BatchState& state) {
  SetEnabled(GL_STENCIL_TEST, state.stencil != Stencil::None);
  const bool marks = state.stencil == Stencil::Mark;
  const GLenum test = state.stencil == Stencil::Inside ? GL_EQUAL : GL_NOTEQUAL;
  glStencilFunc(marks ? GL_ALWAYS : test, state.mark % kStencilValues + 1, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, marks ? GL_REPLACE : GL_KEEP);
}

// The software rasteriser keeps a freed texture for as long as one of its command lists, however
// old, mentions it. A burst of flushes has it reuse them all. The screen is about to be drawn anew.
void ReleaseFreedTextures(GlTexture& screen) {
  constexpr int kMostCommandLists = 16;
  glBindFramebuffer(GL_FRAMEBUFFER, screen.Framebuffer());
  for (int i = 0; i < kMostCommandLists; ++i) {
    glClear(GL_COLOR_BUFFER_BIT);
    glFlush();
  }
  ReturnFreeMemory();
}

}  // namespace

GlGpu::GlGpu(glm::ivec2 screenPixels) {
  ResizeScreen(screenPixels);
  glDisable(GL_DITHER);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const GLuint attribute : {GlProgram::kPosition, GlProgram::kTexel, GlProgram::kColor}) {
    glEnableVertexAttribArray(attribute);
  }
}

std::unique_ptr<GpuTexture> GlGpu::Upload(const Bitmap& bitmap) {
  return std::make_unique<GlTexture>(bitmap);
}

// A few rows at a time: a whole backdrop on its way would take as much memory again as the texture.
std::unique_ptr<GpuTexture> GlGpu::UploadPng(std::string_view bytes) {
  PngReader reader(bytes, GlTexture::IsBlueFirst());
  const glm::ivec2 size = reader.Size();
  if (size.y == 0) return nullptr;

  if (size.x * size.y >= kLargeTexture && IsSoftwareRasteriser()) ReleaseFreedTextures(*screen_);
  auto texture = std::make_unique<GlTexture>(size);
  std::vector<Pixel> band(size.x * kRowsPerBand);
  for (int top = 0; top < size.y; top += kRowsPerBand) {
    const auto rows = std::span(band).first(size.x * std::min(kRowsPerBand, size.y - top));
    if (!reader.Read(rows)) return nullptr;
    texture->Write(top, rows);
  }
  return texture;
}

void GlGpu::Draw(const DrawList& list, GpuTexture* target) {
  GlTexture& texture = OrScreen(target);
  glBindFramebuffer(GL_FRAMEBUFFER, texture.Framebuffer());
  glViewport(0, 0, texture.Size().x, texture.Size().y);
  if (!list.HidesBackground()) {
    const Pixel clear = list.background;
    glClearColor(clear.r / 255.f, clear.g / 255.f, clear.b / 255.f, clear.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  // No flush between batches: the software rasteriser would start a picture of its own for each,
  // which costs more than what a turned quad slows in the tiles that it shares with a large fill.
  int wipedRound = -1;
  for (const Batch& batch : list.Batches()) {
    const BatchState& state = batch.state;
    const bool stenciled = state.stencil != Stencil::None;
    glBindFramebuffer(GL_FRAMEBUFFER,
                      stenciled ? texture.StencilFramebuffer() : texture.Framebuffer());
    // Each mark has a stencil value of its own, so old ones need wiping only when values run out.
    if (stenciled && state.mark / kStencilValues != wipedRound) {
      wipedRound = state.mark / kStencilValues;
      glDisable(GL_SCISSOR_TEST);
      glClear(GL_STENCIL_BUFFER_BIT);
    }
    SetStencil(state);
    SetClip(state.clip, list.size, texture.Size());
    DrawBatch(batch, list.size);
  }
  glDisable(GL_SCISSOR_TEST);
}

void GlGpu::DrawBatch(const Batch& batch, glm::vec2 viewSize) {
  const BatchState& state = batch.state;
  const auto& texture = static_cast<const GlTexture&>(*batch.texture->Storage());
  const GlProgram& program = state.stencil == Stencil::Mark     ? mask_
                             : state.shading == Shading::Filled ? fill_
                             : state.shading == Shading::Tinted ? tinted_
                                                                : plain_;
  // Texels are the texture's pixels, which a render target's device copy may have fewer of.
  program.Use(viewSize, {batch.texture->Width(), batch.texture->Height()});
  glBindTexture(GL_TEXTURE_2D, texture.Id());
  SetEnabled(GL_BLEND, state.shading != Shading::Solid);

  const Vertex& first = batch.vertices.front();
  constexpr GLsizei kStride = sizeof(Vertex);
  glVertexAttribPointer(GlProgram::kPosition, 2, GL_FLOAT, GL_FALSE, kStride, &first.position);
  glVertexAttribPointer(GlProgram::kTexel, 2, GL_FLOAT, GL_FALSE, kStride, &first.texel);
  glVertexAttribPointer(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, &first.color);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
}

Bitmap GlGpu::Read(GpuTexture* source) { return OrScreen(source).Read(); }

void GlGpu::ResizeScreen(glm::ivec2 pixels) {
  if (screen_ && screen_->Size() == pixels) return;
  screen_ = std::make_unique<GlTexture>(pixels);
}

void GlGpu::Present(glm::ivec2 size, glm::ivec2 windowSize) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_->Framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  if (size != windowSize) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  const glm::ivec2 pixels = screen_->Size();
  const glm::ivec2 min = (windowSize - size) / 2;
  const glm::ivec2 max = min + size;
  glBlitFramebuffer(0, 0, pixels.x, pixels.y, min.x, max.y, max.x, min.y, GL_COLOR_BUFFER_BIT,
                    size == pixels ? GL_NEAREST : GL_LINEAR);
}

GlTexture& GlGpu::OrScreen(GpuTexture* texture) {
  return texture ? static_cast<GlTexture&>(*texture) : *screen_;
}

}  // namespace kivo
