#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/draw/bitmap.h"

namespace kivo {

class Gpu;
class GpuTexture;
class Texture;
struct DrawList;

// Pictures are shared: one lasts while anything shows it, and "destroying" it drops the reference.
using TextureRef = std::shared_ptr<Texture>;

// A picture for the graphics device. It gets there only when it is first drawn.
class Texture {
 public:
  // An image file of the compiled content, such as an atlas.
  static TextureRef FromResource(std::string path);
  static TextureRef FromBitmap(Bitmap bitmap);
  // From the bytes of an image file, such as a download; null when they are no image.
  static TextureRef FromImageBytes(std::string_view bytes);
  // A transparent texture for a camera to render into.
  static TextureRef RenderTarget(int width, int height);

  ~Texture();

  // In pixels. Those of a resource are 0 until it has been drawn.
  int Width() const { return width_; }
  int Height() const { return height_; }

  // A new texture with the pixels that a rectangle of this one holds now; y counts from the bottom.
  // Throws for a render target whose picture was last rendered at less than its size.
  TextureRef ReadPixels(int x, int y, int width, int height);

  // The pixels of a texture made from a bitmap, to be changed before it is next drawn.
  Bitmap& Edit();

  // For cameras: the list that is to be drawn into this render target before it is next used. The
  // list is in the texture's pixels and is drawn at `detail` of them (at most 1): a picture that is
  // shown smaller needs no more, and where it is drawn, texels stand for the texture's pixels.
  DrawList& Record(float detail = 1);

  // For the draw pass: brings the device's copy up to date. A file that cannot be read is
  // reported and shows as nothing.
  void Load(Gpu& gpu);
  // The device's copy; null while it is not loaded.
  GpuTexture* Storage() const { return storage_.get(); }

  // For the draw pass: the screen that is about to be drawn uses it.
  void MarkUsed() { idleScreens_ = 0; }
  // For the draw pass, once for each screen: drops the resources that the last `screens`, this one
  // included, did not use.
  static void DropUnused(int screens);
  // Drops every device copy, because the device is about to go.
  static void DropAll();

 private:
  Texture();
  std::unique_ptr<GpuTexture> UploadResource(Gpu& gpu);

  int width_ = 0;
  int height_ = 0;
  std::string resource_;
  Bitmap bitmap_;
  std::unique_ptr<DrawList> recorded_;
  glm::ivec2 storedSize_{};  // Of the device's copy, once what was recorded is drawn.
  bool undrawn_ = false;     // recorded_ is still to be drawn.
  int idleScreens_ = 0;
  std::unique_ptr<GpuTexture> storage_;
};

}  // namespace kivo
