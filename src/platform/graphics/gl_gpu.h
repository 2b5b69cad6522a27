#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "engine/draw/gpu.h"
#include "platform/graphics/gl_program.h"
#include "platform/graphics/gl_texture.h"

namespace kivo {

struct Batch;

// Draws with OpenGL ES 3. The screen is a texture like any other target, so that pictures are the
// same with and without a window. Needs a current context.
class GlGpu final : public Gpu {
 public:
  explicit GlGpu(glm::ivec2 screenPixels);

  std::unique_ptr<GpuTexture> Upload(const Bitmap& bitmap) override;
  std::unique_ptr<GpuTexture> UploadPng(std::string_view bytes) override;
  void Draw(const DrawList& list, GpuTexture* target) override;
  Bitmap Read(GpuTexture* source) override;

  // Sets how many pixels the screen is drawn with.
  void ResizeScreen(glm::ivec2 pixels);

  // Copies the screen into the window, centred at this size and with black bars around it.
  void Present(glm::ivec2 size, glm::ivec2 windowSize);

 private:
  GlTexture& OrScreen(GpuTexture* texture);
  void DrawBatch(const Batch& batch, glm::vec2 viewSize);

  GlProgram plain_{GlProgram::Kind::Plain};
  GlProgram tinted_{GlProgram::Kind::Tinted};
  GlProgram mask_{GlProgram::Kind::Mask};
  GlProgram fill_{GlProgram::Kind::Fill};
  std::unique_ptr<GlTexture> screen_;
};

}  // namespace kivo
