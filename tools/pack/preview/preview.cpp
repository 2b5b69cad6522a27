/*
 * Draws the chosen drawings side by side on one PNG, each under a caption. WritePreview finds the
 * source files, reads them into a gallery and turns the finished artworks into cells; PaintSheet
 * then settles the zoom, lays the cells out and paints them. The cells' paint functions refer to
 * the gallery's nodes and to the options, so both must live until the sheet is painted. If the
 * diagnostics hold a failure, their messages are returned and no sheet is written.
 */
#include "pack/preview/preview.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "pack/art/field_patches.h"
#include "pack/art/gallery.h"
#include "pack/preview/node_painter.h"

namespace kivo {
namespace {

constexpr double kSheetWidth = 1600;
constexpr double kSheetHeight = 1400;
constexpr double kMargin = 14;
constexpr double kCaptionSize = 14;
constexpr double kLargestZoom = 2;
constexpr double kSmallestZoom = 0.1;

// One drawing or loose sprite on the sheet.
struct Cell {
  std::string caption;
  Extent bounds;
  // Called with the pen already moved and scaled to the drawing's coordinates; the zoom lets
  // guides keep their thickness on the sheet.
  std::function<void(cairo_t* pen, double zoom)> paint;
  // In pixels of the sheet. Arrange sets it anew at each call, so the last zoom tried is the one
  // that counts.
  glm::dvec2 corner{0};
};

const SourceFile* Locate(const std::filesystem::path& file, const SourceTree& sources) {
  for (const SourceFile* source : sources.WithSuffix(file.filename().string())) {
    std::error_code missing;
    // Compares the files themselves rather than their spelling, so a relative path matches too.
    // The error code turns a file that does not exist into a plain mismatch instead of an
    // exception.
    if (std::filesystem::equivalent(source->file, file, missing)) return source;
  }
  throw ContentError({file.string()}, "is not a drawing in the content folders");
}

bool BorrowsFromOthers(ArtGallery& gallery) {
  bool borrows = false;
  for (Artwork& artwork : gallery.artworks) {
    artwork.root.Walk([&](const ArtNode& node) {
      const std::string path = FullPath(node.marks.Get("sprite"), node.base);
      borrows |= !path.empty() && !gallery.sprites.contains(path);
    });
  }
  return borrows;
}

void AddCells(const Artwork& artwork, const PreviewOptions& options, std::vector<Cell>& cells) {
  const auto add = [&](const std::string& name, const Extent& bounds, auto paint) {
    const std::string caption =
        fmt::format("{} {:.0f}x{:.0f}", name, bounds.Size().x, bounds.Size().y);
    if (!bounds.IsEmpty()) cells.push_back({caption, bounds, paint});
  };
  const NodePainter painter(artwork.root, options.show_inactive);
  if (artwork.has_template || artwork.root.sprite) {
    // The painter is local and is copied into the function, but the copy still points at the
    // artwork's nodes.
    add(artwork.source->file.stem(), painter.Bounds(options.guides),
        [painter, &options](cairo_t* pen, double zoom) {
          painter.Paint(pen);
          if (options.guides) painter.PaintGuides(pen, zoom);
        });
  }
  for (const auto& sprite : artwork.loose) {
    add(std::filesystem::path(sprite->path).filename(), sprite->frame,
        [sprite](cairo_t* pen, double) { PaintSprite(pen, *sprite, sprite->frame); });
  }
}

// Sets the cells in rows and answers the size of the sheet.
glm::dvec2 Arrange(std::vector<Cell>& cells, double zoom) {
  glm::dvec2 sheet(2 * kMargin);
  glm::dvec2 next(kMargin);
  for (Cell& cell : cells) {
    const double caption_width = 0.55 * kCaptionSize * cell.caption.size();
    const double width = std::max(cell.bounds.Size().x * zoom, caption_width) + kMargin;
    // The first cell of a row never wraps, so one wider than the sheet still gets a place. sheet.y
    // is the lowest edge so far, which puts the new row below the tallest cell above it.
    if (next.x > kMargin && next.x + width > kSheetWidth) next = {kMargin, sheet.y};
    cell.corner = next;
    next.x += width;
    sheet.x = std::max(sheet.x, next.x);
    sheet.y = std::max(sheet.y, next.y + cell.bounds.Size().y * zoom + kCaptionSize + 2 * kMargin);
  }
  return sheet;
}

double FittingZoom(std::vector<Cell>& cells) {
  double zoom = kLargestZoom;
  // Tries 2, 1.9, 1.805 and so on, and stops at the first zoom that fits. If none does, the first
  // value at or below the smallest zoom is used.
  for (; zoom > kSmallestZoom; zoom *= 0.95) {
    const glm::dvec2 sheet = Arrange(cells, zoom);
    if (sheet.x <= kSheetWidth && sheet.y <= kSheetHeight) break;
  }
  return zoom;
}

void PaintSheet(std::vector<Cell>& cells, const PreviewOptions& options) {
  const double zoom = options.zoom > 0 ? options.zoom : FittingZoom(cells);
  const glm::ivec2 size = Arrange(cells, zoom);
  Pixmap sheet(size.x, size.y);
  const CairoPen owner = sheet.Pen();
  cairo_t* pen = owner.get();
  cairo_set_source_rgb(pen, .9, .9, .92);
  cairo_paint(pen);
  for (const Cell& cell : cells) {
    cairo_set_source_rgb(pen, .25, .25, .3);
    PaintWords(pen, cell.caption, cell.corner + glm::dvec2(0, kCaptionSize), kCaptionSize, 0);
    cairo_save(pen);
    // The last transformation acts first: the cell's least corner goes to the origin, is scaled,
    // and lands below the caption. Rounding puts that corner on a whole pixel.
    cairo_translate(pen, std::round(cell.corner.x),
                    std::round(cell.corner.y + kCaptionSize + kMargin));
    cairo_scale(pen, zoom, zoom);
    cairo_translate(pen, -cell.bounds.min.x, -cell.bounds.min.y);
    cell.paint(pen, zoom);
    cairo_restore(pen);
  }
  sheet.SavePng(options.output);
}

}  // namespace

std::vector<std::string> WritePreview(const PreviewOptions& options) {
  const SourceTree sources(options.roots);
  std::vector<const SourceFile*> files;
  for (const std::filesystem::path& file : options.files) files.push_back(Locate(file, sources));
  // A folder's worth of drawings is shown without the parts that they include.
  const auto is_part = [](const SourceFile* file) { return file->IsPart(); };
  // Parts stay when nothing but parts was asked for, so a part can still be previewed by itself.
  if (!std::ranges::all_of(files, is_part)) std::erase_if(files, is_part);

  BuildCache cache(options.cache);
  Diagnostics diagnostics;
  ArtGallery gallery;
  gallery.Read(files, sources, cache, diagnostics);
  if (BorrowsFromOthers(gallery)) {
    ArtGallery everything;
    Diagnostics not_ours;
    // The other drawings are read just for their sprites, so their mistakes are dropped. The merge
    // leaves sprites that the gallery already has as they are, and it comes before Finish so that
    // the borrowed ones are there by then.
    everything.Read(WholeDrawings(sources), sources, cache, not_ours);
    gallery.sprites.merge(everything.sprites);
  }
  gallery.Finish(diagnostics);
  if (diagnostics.Failed()) return diagnostics.Messages();

  std::vector<Cell> cells;
  for (const Artwork& artwork : gallery.artworks) AddCells(artwork, options, cells);
  PaintSheet(cells, options);
  return {};
}

}  // namespace kivo
