#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string_view>

#include "engine/draw/bitmap.h"

namespace kivo {

struct DrawList;

// A texture's storage on the device; freed with this object.
class GpuTexture {
 public:
  virtual ~GpuTexture() = default;

  virtual glm::ivec2 Size() const = 0;
};

// All that the engine asks of a graphics device; the platform provides it.
class Gpu {
 public:
  virtual ~Gpu() = default;

  // Storage that holds a copy of the bitmap.
  virtual std::unique_ptr<GpuTexture> Upload(const Bitmap& bitmap) = 0;

  // Storage that holds a PNG file of the compiled content; null when the bytes are no such file.
  virtual std::unique_ptr<GpuTexture> UploadPng(std::string_view bytes) = 0;

  // Draws a list whose textures are all loaded into `target`, or onto the screen when it is null.
  virtual void Draw(const DrawList& list, GpuTexture* target) = 0;

  // The pixels of `source`, or of the screen as last drawn when it is null.
  virtual Bitmap Read(GpuTexture* source) = 0;
};

}  // namespace kivo
