#pragma once

#include <filesystem>

#include "engine/draw/bitmap.h"

struct SDL_Surface;

namespace kivo {

// Decodes PNG, JPEG and the other common formats.
class SdlImageDecoder final : public ImageDecoder {
 public:
  std::optional<Bitmap> Decode(std::string_view bytes, Alpha stored) override;
};

// Writes a picture, without its alpha, as a PNG file. Throws when that fails.
void SavePng(const Bitmap& picture, const std::filesystem::path& file);

// The pixels of a surface of any format, which it frees; nothing for a null surface.
std::optional<Bitmap> ConsumeSurface(SDL_Surface* surface, ImageDecoder::Alpha stored);

}  // namespace kivo
