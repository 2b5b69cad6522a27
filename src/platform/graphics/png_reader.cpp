#include "platform/graphics/png_reader.h"

namespace kivo {
namespace {

constexpr png_uint_32 kLargestSide = 8192;

// The library reports an error by a jump to the last setjmp; by itself it would print it, too.
void JumpBack(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void Ignore(png_structp, png_const_charp) {}

}  // namespace

PngReader::PngReader(std::string_view bytes, bool blueFirst)
    : unread_(bytes),
      png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpBack, Ignore)),
      info_(png_create_info_struct(png_)) {
  if (!info_) return;
  png_set_read_fn(png_, this, TakeBytes);
  png_set_user_limits(png_, kLargestSide, kLargestSide);
  // Each chunk has a checksum already; a second one over all the pixels is a third of the work.
  png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  if (blueFirst) png_set_bgr(png_);

  if (setjmp(png_jmpbuf(png_))) return;
  png_read_info(png_, info_);
  if (png_get_color_type(png_, info_) == PNG_COLOR_TYPE_RGBA &&
      png_get_bit_depth(png_, info_) == 8 &&
      png_get_interlace_type(png_, info_) == PNG_INTERLACE_NONE) {
    size_ = glm::ivec2(png_get_image_width(png_, info_), png_get_image_height(png_, info_));
  }
}

PngReader::~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

bool PngReader::Read(std::span<Pixel> rows) {
  if (setjmp(png_jmpbuf(png_))) return false;
  for (std::size_t first = 0; first < rows.size(); first += size_.x) {
    png_read_row(png_, &rows[first].r, nullptr);
  }
  return true;
}

void PngReader::TakeBytes(png_structp png, png_bytep into, std::size_t count) {
  std::string_view& unread = static_cast<PngReader*>(png_get_io_ptr(png))->unread_;
  if (unread.size() < count) png_error(png, "the file is cut short");
  unread.remove_prefix(unread.copy(reinterpret_cast<char*>(into), count));
}

}  // namespace kivo
