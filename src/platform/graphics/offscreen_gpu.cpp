/*
 * Passes each drawing call on to one GlGpu, reached through Device(), which makes whatever is
 * still lacking.
 */
#include "platform/graphics/offscreen_gpu.h"

#include "platform/graphics/gl_context.h"
#include "platform/graphics/gl_gpu.h"

namespace kivo {

OffscreenGpu::OffscreenGpu(glm::ivec2 screenPixels) : screenPixels_(screenPixels) {}

// Defined here, where GlContext and GlGpu are complete types, as unique_ptr needs to delete them.
// The device goes before its context, in reverse order of declaration.
OffscreenGpu::~OffscreenGpu() = default;

std::unique_ptr<GpuTexture> OffscreenGpu::Upload(const Bitmap& bitmap) {
  return Device().Upload(bitmap);
}

std::unique_ptr<GpuTexture> OffscreenGpu::UploadPng(std::string_view bytes) {
  return Device().UploadPng(bytes);
}

void OffscreenGpu::Draw(const DrawList& list, GpuTexture* target) {
  Device().Draw(list, target);
  glFinish();
}

Bitmap OffscreenGpu::Read(GpuTexture* source) { return Device().Read(source); }

GlGpu& OffscreenGpu::Device() {
  if (!context_) context_ = std::make_unique<GlContext>(GlContext::Mode::Offscreen, glm::ivec2(1));
  if (!device_) device_ = std::make_unique<GlGpu>(screenPixels_);
  return *device_;
}

}  // namespace kivo
