/*
 * Packs pictures into shared PNG pages, group by group, and remembers where each one went. Add
 * must come first for all pictures, then Write, and only then does PlaceOf give real positions.
 * Write first lays out every group on one thread, then paints the pages in parallel. Pages point
 * at entries inside the maps, which std::map never moves, and each entry belongs to one page, so a
 * painter touches only its own entries.
 */
#include "pack/image/atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "pack/common/files.h"
#include "pack/common/parallel.h"

namespace kivo {

// The member names become the keys of the cached plans, and reading throws on a missing key, so
// renaming one breaks plans written before.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PixelArea, x, y, width, height)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SqueezedPiece, area, opaque, plain, x, y)

namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 4096;  // at most; enough for all the things of a location
constexpr int kPadding = 2;        // on every side, so that filtering never reads a neighbour
constexpr int kLargestSharedArea = 640 * 640;

// The longest side that still shares a page is 2048 - 4 = 2044. Area counts too: 640 by 640 is
// shared, 641 by 640 is not.
bool NeedsOwnTexture(const PixelArea& area) {
  return std::max(area.width, area.height) > kPageWidth - 2 * kPadding ||
         area.width * area.height > kLargestSharedArea;
}

// Repeats the outermost pixels once, so that solid tiles meet without a seam.
void Extrude(Pixmap& page, const PixelArea& area) {
  const auto [x, y, width, height] = area;
  // The columns go first, because the rows below are two pixels wider and pick up the new corners
  // from them. An area of 10 by 5 at (2, 2) fills columns 1 and 12, then rows 1 and 7.
  page.Paste(page, {x, y, 1, height}, x - 1, y);
  page.Paste(page, {x + width - 1, y, 1, height}, x + width, y);
  page.Paste(page, {x - 1, y, width + 2, 1}, x - 1, y - 1);
  page.Paste(page, {x - 1, y + height - 1, width + 2, 1}, x - 1, y + height);
}

// How far down each column of a page is taken.
class Skyline {
 public:
  // The top left corner of the highest place that a box of this width fits in.
  glm::ivec2 Find(int width) const {
    // Stays like this when no place is free, so any height added to it exceeds the page and LayOut
    // opens a new one.
    glm::ivec2 best(0, kPageHeight);
    for (int x = 0; x + width <= kPageWidth; ++x) {
      // With equal columns here and to the left, starting one further left can't lie lower, so
      // this start needs no look.
      if (x > 0 && taken_[x] == taken_[x - 1]) continue;
      const int y = std::ranges::max(std::span(taken_).subspan(x, width));
      if (y < best.y) best = {x, y};
    }
    return best;
  }

  void Take(glm::ivec2 corner, int width, int height) {
    // Gaps below the box are given up, as only the lowest taken pixel of a column is kept.
    std::fill_n(taken_.begin() + corner.x, width, corner.y + height);
  }

 private:
  std::array<int, kPageWidth> taken_{};
};

}  // namespace

void AtlasBuilder::Add(const std::string& group, const Picture& picture) {
  // Does nothing when the group already has these pixels, so equal pictures share the first one's
  // entry.
  groups_[group].emplace(picture.fingerprint, Entry{&picture});
}

void AtlasBuilder::Write(const PackContext& context) {
  std::vector<Page> pages;
  for (auto& [name, group] : groups_) LayOut(name, group, pages);
  ParallelFor(pages.size(), [&](size_t index) {
    context.output.Copy(pages[index].texture, Paint(pages[index], context.cache));
  });
}

const AtlasBuilder::Place& AtlasBuilder::PlaceOf(const std::string& group,
                                                 const Picture& picture) const {
  return groups_.at(group).at(picture.fingerprint).place;
}

// Tallest pictures first, each as high up as it will go.
void AtlasBuilder::LayOut(const std::string& name, Group& group, std::vector<Page>& pages) {
  std::vector<Entry*> entries;
  for (auto& [fingerprint, entry] : group) {
    if (!NeedsOwnTexture(entry.picture->area)) {
      entries.push_back(&entry);
      continue;
    }
    entry.place.texture = fmt::format("textures/{}-{}.png", name, fingerprint);
    pages.push_back({.texture = entry.place.texture, .entries = {&entry}});
  }
  // Stable, so equal heights stay in fingerprint order and the same pictures give the same pages.
  std::ranges::stable_sort(entries, std::greater(),
                           [](const Entry* entry) { return entry->picture->area.height; });

  Skyline skyline;
  const size_t first_page = pages.size();
  for (Entry* entry : entries) {
    const int width = entry->picture->area.width + 2 * kPadding;
    const int height = entry->picture->area.height + 2 * kPadding;
    glm::ivec2 corner = skyline.Find(width);
    // Only the newest page is tried. A shared picture always fits an empty one, being at most 2048
    // high with its padding.
    if (pages.size() == first_page || corner.y + height > kPageHeight) {
      pages.push_back({fmt::format("textures/{}-{}.png", name, pages.size() - first_page)});
      skyline = {};
      corner = {0, 0};
    }
    skyline.Take(corner, width, height);
    Page& page = pages.back();
    // Opaque pictures and those cut into pieces count as having no clear rim, which makes Paint
    // extrude them.
    entry->place = {page.texture, corner.x + kPadding, corner.y + kPadding,
                    !entry->picture->opaque && entry->picture->pieces.empty()};
    page.width = std::max(page.width, corner.x + width);
    page.height = std::max(page.height, corner.y + height);
    page.entries.push_back(entry);
  }
}

std::filesystem::path AtlasBuilder::PaintSqueezed(Entry& entry, BuildCache& cache) {
  const Picture& picture = *entry.picture;
  // The limits used by PlanSqueeze aren't part of this text, so after changing them it must change
  // too, or old plans are found again.
  const std::string recipe = "squeezed 1 " + picture.fingerprint;
  const auto planned = cache.Get(recipe, ".json", [&](const std::filesystem::path& file) {
    WriteBytes(file, nlohmann::json(PlanSqueeze(Pixmap::LoadPng(picture.png))).dump());
  });
  // Read back even when nothing had to be planned, since PlaceOf hands these pieces out on every
  // run.
  const auto& plan = entry.place.squeezed = nlohmann::json::parse(ReadBytes(planned));
  if (plan.empty()) return picture.png;
  return cache.Get(recipe, ".png", [&](const std::filesystem::path& file) {
    Squeeze(Pixmap::LoadPng(picture.png), plan).SavePng(file);
  });
}

std::filesystem::path AtlasBuilder::Paint(const Page& page, BuildCache& cache) {
  const Picture& first = *page.entries.front()->picture;
  // Must precede the next test, which is also true for such widths. A picture with its own texture
  // is alone on its page, so looking at the first entry is enough.
  if (first.area.width > kPageWidth) return PaintSqueezed(*page.entries.front(), cache);
  if (NeedsOwnTexture(first.area)) return first.png;

  // Extruding needs no mention here, because it depends only on pixels, which the fingerprints
  // cover.
  std::string recipe = fmt::format("page {} {}", page.width, page.height);
  for (const Entry* entry : page.entries) {
    recipe += fmt::format(" {} {} {}", entry->picture->fingerprint, entry->place.x, entry->place.y);
  }
  return cache.Get(recipe, ".png", [&](const std::filesystem::path& file) {
    Pixmap whole(page.width, page.height);
    for (const Entry* entry : page.entries) {
      const Pixmap part = Pixmap::LoadPng(entry->picture->png);
      const Place& place = entry->place;
      whole.Paste(part, part.Whole(), place.x, place.y);
      if (!place.has_clear_rim) Extrude(whole, {place.x, place.y, part.Width(), part.Height()});
    }
    whole.SavePng(file);
  });
}

}  // namespace kivo
