#include "platform/graphics/gl_texture.h"

#include <GLES2/gl2ext.h>

#include <cstring>
#include <vector>

namespace kivo {
namespace {

// Mesa's software rasteriser is about four times faster with blue-first pixels.
bool PrefersBlueFirst() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return renderer && std::strstr(renderer, "llvmpipe");
}

void Store(glm::ivec2 size, GLenum format, const Pixel* pixels) {
  glTexImage2D(GL_TEXTURE_2D, 0, format, size.x, size.y, 0, format, GL_UNSIGNED_BYTE, pixels);
}

// Row by row: finding the memory for a whole second copy costs more than the swapping does.
void StoreBlueFirst(const Bitmap& bitmap) {
  Store({bitmap.width, bitmap.height}, GL_BGRA_EXT, nullptr);
  std::vector<Pixel> row(bitmap.width);
  for (int y = 0; y < bitmap.height; ++y) {
    const Pixel* from = &bitmap.At(0, y);
    for (Pixel& to : row) {
      to = {from->b, from->g, from->r, from->a};
      ++from;
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, bitmap.width, 1, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                    row.data());
  }
}

}  // namespace

GlTexture::GlTexture(const Bitmap& bitmap) : size_(bitmap.width, bitmap.height) {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (PrefersBlueFirst()) {
    StoreBlueFirst(bitmap);
  } else {
    Store(size_, GL_RGBA, bitmap.pixels.data());
  }
}

GlTexture::~GlTexture() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteFramebuffers(1, &stencilFramebuffer_);
  glDeleteRenderbuffers(1, &stencil_);
  glDeleteTextures(1, &id_);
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
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
  }
  return stencilFramebuffer_;
}

Bitmap GlTexture::Read() {
  Bitmap bitmap(size_.x, size_.y);
  glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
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
