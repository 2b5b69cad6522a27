#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "engine/draw/gpu.h"

namespace kivo {

class GlContext;
class GlGpu;

// Draws without a display. The context is created on first use, so a run that never looks at a
// picture never pays for one.
class OffscreenGpu final : public Gpu {
 public:
  explicit OffscreenGpu(glm::ivec2 screenPixels);
  ~OffscreenGpu() override;

  std::unique_ptr<GpuTexture> Upload(const Bitmap& bitmap) override;
  std::unique_ptr<GpuTexture> UploadPng(std::string_view bytes) override;
  // Returns when the pixels are finished.
  void Draw(const DrawList& list, GpuTexture* target) override;
  Bitmap Read(GpuTexture* source) override;

 private:
  GlGpu& Device();

  glm::ivec2 screenPixels_;
  std::unique_ptr<GlContext> context_;
  std::unique_ptr<GlGpu> device_;
};

}  // namespace kivo
