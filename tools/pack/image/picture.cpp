/*
 * Renders SVG markup with librsvg, trims it to its ink and caches the result in two steps. The
 * facts (area, fingerprint, opacity, pieces) are stored under a recipe made from the markup, and
 * the PNG under the fingerprint found in those facts. RenderPicture therefore paints only when one
 * of the two is missing, and at most once per call. FactsOf and ReadFacts must agree on the text
 * format, and kVersion has to rise when that changes as well.
 */
#include "pack/image/picture.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <sstream>

#include "pack/common/files.h"

namespace kivo {
namespace {

// Raise it when pictures would come out differently, to set aside those in caches.
constexpr int kVersion = 2;
// Limits the painted view, margins included, not just the trimmed picture.
constexpr int kLargestSide = 8192;
constexpr int kFirstMargin = 8;

using SvgHandle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over the error: its message is copied into the exception before the error is freed.
void ThrowIfSet(GError* error) {
  if (!error) return;
  const std::runtime_error failure(std::string("cannot be drawn: ") + error->message);
  g_error_free(error);
  throw failure;
}

SvgHandle Open(const std::string& markup, const PixelArea& view) {
  // The viewBox and the size are equal, which makes one unit one pixel, and the view's corner
  // lands on pixel (0, 0).
  const std::string document = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{0} {1} {2} {3}" width="{2}" )"
      R"(height="{3}" overflow="visible">{4}</svg>)",
      view.x, view.y, view.width, view.height, markup);
  GError* error = nullptr;
  SvgHandle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()),
                                             document.size(), &error),
                   g_object_unref);
  ThrowIfSet(error);
  return handle;
}

// Where the renderer expects ink. Blurs and mitres can reach further.
PixelArea ExpectedArea(const std::string& markup) {
  const RsvgRectangle viewport{0, 0, 1, 1};
  RsvgRectangle ink{}, outline{};
  GError* error = nullptr;
  rsvg_handle_get_geometry_for_layer(Open(markup, {0, 0, 1, 1}).get(), nullptr, &viewport, &ink,
                                     &outline, &error);
  ThrowIfSet(error);
  // Clamped first, as casting a double beyond the range of int is undefined. The bound of 32768
  // still exceeds kLargestSide, so Paint refuses huge drawings. The cast drops fractions, which
  // the margin makes up for.
  const auto whole = [](double value) {
    return static_cast<int>(std::clamp(value, -4.0 * kLargestSide, 4.0 * kLargestSide));
  };
  return {whole(ink.x), whole(ink.y), whole(ink.width), whole(ink.height)};
}

Pixmap Paint(const std::string& markup, const PixelArea& view) {
  if (view.width > kLargestSide || view.height > kLargestSide) {
    throw std::runtime_error(fmt::format("a sprite cannot be larger than {} px", kLargestSide));
  }
  Pixmap pixmap(view.width, view.height);
  const RsvgRectangle viewport{0, 0, 1.0 * view.width, 1.0 * view.height};
  GError* error = nullptr;
  // The pen lives until the end of this statement and draws straight into the pixmap's memory.
  rsvg_handle_render_document(Open(markup, view).get(), pixmap.Pen().get(), &viewport, &error);
  ThrowIfSet(error);
  return pixmap;
}

struct Trimmed {
  PixelArea area;
  Pixmap pixmap;
};

Trimmed PaintTrimmed(const std::string& markup, const std::optional<PixelArea>& frame) {
  const PixelArea expected = frame ? *frame : ExpectedArea(markup);
  // A frame is painted once, exactly as given. Otherwise the margin grows from 8 to 32, 128 and so
  // on until the ink keeps clear of the border; Paint throws once the view gets too large, which
  // ends the loop.
  for (int margin = frame ? 0 : kFirstMargin;; margin *= 4) {
    const PixelArea view = expected.Grown(margin);
    const Pixmap whole = Paint(markup, view);
    const PixelArea ink = whole.VisibleArea();
    const bool may_be_cut = ink.x == 0 || ink.y == 0 || ink.x + ink.width == view.width ||
                            ink.y + ink.height == view.height;
    // Without the test for emptiness, markup that shows nothing could widen its view until Paint
    // throws.
    if (may_be_cut && !frame && !ink.IsEmpty()) continue;

    // Ink is measured from the view's corner. With the view at x = 2 and ink at 9, the picture
    // starts at 11 in the shapes' coordinates.
    Trimmed trimmed{{view.x + ink.x, view.y + ink.y, ink.width, ink.height},
                    {ink.width, ink.height}};
    trimmed.pixmap.Paste(whole, ink, 0, 0);
    return trimmed;
  }
}

std::string Text(const PixelArea& area) {
  return fmt::format("{} {} {} {}", area.x, area.y, area.width, area.height);
}

// Reads the four numbers in the order in which Text writes them.
std::istream& operator>>(std::istream& stream, PixelArea& area) {
  return stream >> area.x >> area.y >> area.width >> area.height;
}

// What is known of a picture, in the form that ReadFacts takes.
std::string FactsOf(const Trimmed& trimmed) {
  const Pixmap& pixmap = trimmed.pixmap;
  const std::optional<uint32_t> flat = pixmap.OnlyPixel();
  // The width is part of the fingerprint because 2 by 8 and 4 by 4 pixels can have the same bytes.
  // A solid red 4 by 4 picture at (10, 20) gives "10 20 4 4", then "4-" with the hash, then "1
  // ffff0000".
  std::string facts = fmt::format("{} {}-{} {:d} {}", Text(trimmed.area), pixmap.Width(),
                                  Fingerprint(pixmap.Bytes()), pixmap.HasAlpha(pixmap.Whole(), 255),
                                  flat ? fmt::format("{:08x}", *flat) : "-");
  for (const PicturePiece& piece : CutIntoPieces(pixmap)) {
    facts += fmt::format("\n{} {:d}", Text(piece.area), piece.opaque);
  }
  return facts;
}

Picture ReadFacts(const std::string& facts) {
  std::istringstream stream(facts);
  Picture picture;
  std::string flat;
  stream >> picture.area >> picture.fingerprint >> picture.opaque >> flat;
  if (flat != "-") picture.flat = static_cast<uint32_t>(std::stoul(flat, nullptr, 16));
  // Ends when the text runs out, so a picture without pieces needs no mark.
  for (PicturePiece piece; stream >> piece.area >> piece.opaque;) picture.pieces.push_back(piece);
  return picture;
}

}  // namespace

Picture RenderPicture(const std::string& markup, const std::optional<PixelArea>& frame,
                      BuildCache& cache) {
  std::optional<Trimmed> trimmed;
  // Shared by both cache steps below, so that a new picture isn't rendered twice.
  const auto painted = [&]() -> const Trimmed& {
    if (!trimmed) trimmed = PaintTrimmed(markup, frame);
    return *trimmed;
  };
  // Holds all that decides the pixels, the renderer's version included, so a new librsvg renders
  // everything afresh.
  const std::string recipe =
      fmt::format("{} {} {} {}", kVersion, LIBRSVG_VERSION, frame ? Text(*frame) : "", markup);
  Picture picture = ReadFacts(ReadBytes(cache.Get(
      recipe, ".facts", [&](const auto& file) { WriteBytes(file, FactsOf(painted())); })));
  if (!picture.area.IsEmpty()) {
    // Different markup that yields the same pixels shares this file. An empty picture gets none
    // and keeps an empty path.
    picture.png = cache.Get(picture.fingerprint, ".png",
                            [&](const auto& file) { painted().pixmap.SavePng(file); });
  }
  return picture;
}

}  // namespace kivo

#ifdef __SANITIZE_ADDRESS__
// Fontconfig, which the SVG renderer asks for fonts, keeps its settings behind offsets in place of
// pointers, so the leak checker takes them for lost.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }
#endif
