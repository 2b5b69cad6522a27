#pragma once

#include <GLES3/gl3.h>

#include <glm/vec2.hpp>
#include <span>

#include "engine/draw/gpu.h"

namespace kivo {

// Whether the current context is that of Mesa's software rasteriser.
bool IsSoftwareRasteriser();

// A texture that can also be drawn into. Needs a current context.
class GlTexture final : public GpuTexture {
 public:
  // What it holds is undefined until it is written or drawn into.
  explicit GlTexture(glm::ivec2 size);
  explicit GlTexture(const Bitmap& bitmap);
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture() override;

  GLuint Id() const { return id_; }
  glm::ivec2 Size() const override { return size_; }

  // Whether the device wants red and blue to change places in the pixels that are written.
  static bool IsBlueFirst();
  // Replaces whole rows from `top` on, with pixels in the device's order.
  void Write(int top, std::span<const Pixel> rows);

  // The framebuffer that draws into it.
  GLuint Framebuffer();

  // The same with a stencil buffer. It is a framebuffer of its own because a software rasteriser
  // leaves its fast path as soon as a stencil buffer is attached, used or not.
  GLuint StencilFramebuffer();

  Bitmap Read();

 private:
  GLuint NewFramebuffer() const;

  glm::ivec2 size_;
  GLuint id_ = 0;
  GLuint framebuffer_ = 0;
  GLuint stencilFramebuffer_ = 0;
  GLuint stencil_ = 0;
};

}  // namespace kivo
