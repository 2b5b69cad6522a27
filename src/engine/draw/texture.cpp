/*
 * Keeps each picture's source in memory as a file path, a bitmap or a recorded draw list, and
 * makes the device copy lazily. The factories fill in the source without touching the device; Load
 * picks the upload by the source that is set, then draws what Record left pending. A null storage_
 * is the request for a new upload, which is how Edit and the Drop functions work.
 */
#include "engine/draw/texture.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "engine/core/fault.h"
#include "engine/core/math.h"
#include "engine/draw/gpu.h"
#include "engine/draw/graphics.h"
#include "engine/draw/pass/draw_list.h"
#include "engine/resources/resources.h"

namespace kivo {
namespace {

// The textures that have a copy on the device.
std::unordered_set<Texture*>& Loaded() { return Immortal<std::unordered_set<Texture*>>(); }

}  // namespace

Texture::Texture() = default;

// The set holds bare pointers, so a dead texture left in it would be dereferenced by the next
// DropUnused or DropAll.
Texture::~Texture() { Loaded().erase(this); }

TextureRef Texture::FromResource(std::string path) {
  TextureRef texture(new Texture);
  texture->resource_ = std::move(path);
  return texture;
}

TextureRef Texture::FromBitmap(Bitmap bitmap) {
  TextureRef texture(new Texture);
  texture->width_ = bitmap.width;
  texture->height_ = bitmap.height;
  texture->bitmap_ = std::move(bitmap);
  return texture;
}

TextureRef Texture::FromImageBytes(std::string_view bytes) {
  ImageDecoder* decoder = Graphics::Current().images;
  auto bitmap = decoder ? decoder->Decode(bytes, ImageDecoder::Alpha::Straight) : std::nullopt;
  return bitmap ? FromBitmap(std::move(*bitmap)) : nullptr;
}

TextureRef Texture::RenderTarget(int width, int height) {
  TextureRef texture(new Texture);
  texture->width_ = width;
  texture->height_ = height;
  texture->recorded_ = std::make_unique<DrawList>();
  texture->storedSize_ = {width, height};
  return texture;
}

TextureRef Texture::ReadPixels(int x, int y, int width, int height) {
  if (recorded_ && storedSize_ != glm::ivec2(width_, height_)) {
    throw std::logic_error("a render target is read while it holds a smaller picture");
  }
  Bitmap part(width, height);
  if (Gpu* gpu = Graphics::Current().gpu) {
    Load(*gpu);
    // Turns y from the bottom into an offset from the top. With height_ 100, y 10 and height 20 it
    // is -70, so row 70 lands on row 0. Load has to come first, because it sets height_ for a
    // resource.
    part.Paste(gpu->Read(storage_.get()), -x, y + height - height_);
  }
  return FromBitmap(std::move(part));
}

Bitmap& Texture::Edit() {
  storage_.reset();
  return bitmap_;
}

DrawList& Texture::Record(float detail) {
  // Rounded down, so that what shows the picture at that size never shrinks it, even by a little.
  const Vec2 pixels = glm::floor(Vec2(width_, height_) * std::min(detail, 1.f) + 1e-3f);
  // At least one pixel each way, even at detail 0. A target of 101 by 50 at detail 0.5 is stored
  // as 50 by 25.
  storedSize_ = glm::max(glm::ivec2(pixels), 1);
  undrawn_ = true;
  return *recorded_;
}

void Texture::Load(Gpu& gpu) {
  if (recorded_ && storage_ && storage_->Size() != storedSize_) storage_.reset();
  if (!storage_) {
    storage_ = recorded_           ? gpu.Upload(Bitmap(storedSize_.x, storedSize_.y))
               : resource_.empty() ? gpu.Upload(bitmap_)
                                   : UploadResource(gpu);
    Loaded().insert(this);
  }
  // The flag is cleared before the drawing, so a Load of this texture from within it would not
  // start it again.
  if (std::exchange(undrawn_, false)) {
    recorded_->MarkTexturesUsed();
    recorded_->LoadTextures(gpu);
    gpu.Draw(*recorded_, storage_.get());
    recorded_->Reset({}, {});  // Lets go of the textures that it showed.
  }
}

std::unique_ptr<GpuTexture> Texture::UploadResource(Gpu& gpu) {
  const std::optional<std::string> bytes = Resources::Read(resource_);
  std::unique_ptr<GpuTexture> storage = bytes ? gpu.UploadPng(*bytes) : nullptr;
  if (!storage) {
    ReportFault("cannot read the texture " + resource_);
    // A one-pixel copy keeps storage_ set, so that Load does not read and report the bad file
    // again at every use.
    storage = gpu.Upload(Bitmap(1, 1));
  }
  width_ = storage->Size().x;
  height_ = storage->Size().y;
  return storage;
}

void Texture::DropUnused(int screens) {
  std::erase_if(Loaded(), [screens](Texture* texture) {
    // With `screens` 2, a texture used on one screen counts 0, then 1, and is dropped at the
    // second screen without it, when the count is 2. Only resources go, as they can be read again
    // from their path.
    if (texture->resource_.empty() || texture->idleScreens_++ < screens) return false;
    texture->storage_.reset();
    return true;
  });
}

void Texture::DropAll() {
  for (Texture* texture : Loaded()) texture->storage_.reset();
  Loaded().clear();
}

}  // namespace kivo
