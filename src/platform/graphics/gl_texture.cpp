/*
 * Owns a GL texture together with the framebuffers for drawing into it, which are made on first
 * use, so a texture that is only sampled never has them. Pixels go in through Write in the
 * device's order and come out through Read with red first.
 */
#include "platform/graphics/gl_texture.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstring>

namespace kivo {
namespace {

GLenum Format() { return GlTexture::IsBlueFirst() ? GL_BGRA_EXT : GL_RGBA; }

}  // namespace

bool IsSoftwareRasteriser() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return renderer && std::strstr(renderer, "llvmpipe");
}

// The software rasteriser is about four times faster with blue-first pixels.
bool GlTexture::IsBlueFirst() { return IsSoftwareRasteriser(); }

GlTexture::GlTexture(glm::ivec2 size) : size_(size) {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  // The default minifying filter needs mipmaps, and without them the texture would be incomplete
  // and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The null pointer reserves storage without filling it.
  glTexImage2D(GL_TEXTURE_2D, 0, Format(), size.x, size.y, 0, Format(), GL_UNSIGNED_BYTE, nullptr);
}

GlTexture::GlTexture(const Bitmap& bitmap) : GlTexture(glm::ivec2(bitmap.width, bitmap.height)) {
  // Row by row: finding the memory for a whole second copy costs more than the swapping does.
  std::vector<Pixel> row(bitmap.width);
  const bool swaps = IsBlueFirst();
  for (int y = 0; y < bitmap.height; ++y) {
    std::transform(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width, row.begin(),
                   [swaps](Pixel p) {
                     return swaps ? Pixel{p.b, p.g, p.r, p.a} : p;
                   });
    Write(y, row);
  }
}

GlTexture::~GlTexture() {
  // GL ignores the name 0, so framebuffers and buffers that were never made need no check.
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteFramebuffers(1, &stencilFramebuffer_);
  glDeleteRenderbuffers(1, &stencil_);
  glDeleteTextures(1, &id_);
}

void GlTexture::Write(int top, std::span<const Pixel> rows) {
  glBindTexture(GL_TEXTURE_2D, id_);
  // The row count follows from the span: 1600 pixels at width 100 are 16 rows. Pass whole rows, as
  // the division drops a remainder.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, size_.x, std::ssize(rows) / size_.x, Format(),
                  GL_UNSIGNED_BYTE, rows.data());
}

GLuint GlTexture::Framebuffer() {
  if (!framebuffer_) framebuffer_ = NewFramebuffer();
  return framebuffer_;
}

GLuint GlTexture::StencilFramebuffer() {
  if (!stencilFramebuffer_) {
    stencilFramebuffer_ = NewFramebuffer();
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size_.x, size_.y);
    // This attaches to the framebuffer that NewFramebuffer has left bound, so nothing may bind
    // another in between.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
  }
  return stencilFramebuffer_;
}

Bitmap GlTexture::Read() {
  Bitmap bitmap(size_.x, size_.y);
  glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
  // No flip is needed, because row 0 of the framebuffer is the texture's first row. Asking for
  // GL_RGBA has the driver undo a blue-first order.
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  return bitmap;
}

GLuint GlTexture::NewFramebuffer() const {
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id_, 0);
  return framebuffer;
}

}  // namespace kivo
