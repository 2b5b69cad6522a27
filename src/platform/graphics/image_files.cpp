/*
 * Turns encoded images into bitmaps through SDL_image and writes bitmaps out as PNG files through
 * libpng. Decoding ends in ConsumeSurface, which brings a surface to RGBA, packs its rows and
 * premultiplies straight alpha. A failed decode gives an empty optional, while a failed save
 * throws.
 */
#include "platform/graphics/image_files.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace kivo {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Adding 127 rounds to the nearest value: 200 at alpha 130 gives 26127 / 255 = 102, where plain
// division would give 101.
void Premultiply(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.pixels) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = (*channel * pixel.a + 127) / 255;
    }
  }
}

}  // namespace

std::optional<Bitmap> SdlImageDecoder::Decode(std::string_view bytes, Alpha stored) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return std::nullopt;
  // The stream is freed by the loader, even on failure. A null surface needs no check here, since
  // ConsumeSurface turns it into nullopt.
  return ConsumeSurface(IMG_Load_RW(stream, /*freesrc=*/1), stored);
}

void SavePng(const Bitmap& picture, const std::filesystem::path& file) {
  // Alpha is dropped, not blended, so three bytes a pixel are enough.
  std::vector<std::uint8_t> rgb(picture.pixels.size() * 3);
  SDL_ConvertPixels(picture.width, picture.height, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                    picture.width * sizeof(Pixel), SDL_PIXELFORMAT_RGB24, rgb.data(),
                    picture.width * 3);
  // Not SDL's writer, which has no setting for speed and takes several times as long.
  png_image image{
      .version = PNG_IMAGE_VERSION, .format = PNG_FORMAT_RGB, .flags = PNG_IMAGE_FLAG_FAST};
  image.width = picture.width;
  image.height = picture.height;
  if (!png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), 0, nullptr)) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), image.message));
  }
}

std::optional<Bitmap> ConsumeSurface(SDL_Surface* surface, ImageDecoder::Alpha stored) {
  Surface rgba(surface, SDL_FreeSurface);
  if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The conversion runs before reset frees the old surface. If it fails, the null result is
    // caught below.
    rgba.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!rgba || rgba->w == 0 || rgba->h == 0) return std::nullopt;

  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < bitmap.height; ++y) {
    // A surface's rows may be padded, so the pitch can exceed four bytes times the width and one
    // copy of the whole would skew the picture.
    const char* row = static_cast<const char*>(rgba->pixels) + y * rgba->pitch;
    std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Pixel));
  }
  if (stored == ImageDecoder::Alpha::Straight) Premultiply(bitmap);
  return bitmap;
}

}  // namespace kivo
