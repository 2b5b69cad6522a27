#include "pack/image/atlas.h"

#include <fmt/format.h>

#include <algorithm>

#include "pack/common/parallel.h"

namespace kivo {
namespace {

constexpr int kPageSide = 2048;
constexpr int kPadding = 2;  // on every side, so that filtering never reads a neighbour
constexpr int kLargestSharedArea = 640 * 640;

bool NeedsOwnTexture(const PixelArea& area) {
  return std::max(area.width, area.height) > kPageSide - 2 * kPadding ||
         area.width * area.height > kLargestSharedArea;
}

// Repeats the outermost pixels once, so that solid tiles meet without a seam.
void Extrude(Pixmap& page, const PixelArea& area) {
  const auto [x, y, width, height] = area;
  page.Paste(page, {x, y, 1, height}, x - 1, y);
  page.Paste(page, {x + width - 1, y, 1, height}, x + width, y);
  page.Paste(page, {x - 1, y, width + 2, 1}, x - 1, y - 1);
  page.Paste(page, {x - 1, y + height - 1, width + 2, 1}, x - 1, y + height);
}

}  // namespace

void AtlasBuilder::Add(const std::string& group, const Picture& picture) {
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

// Shelves, tallest pictures first: each goes on the first shelf that has room for it.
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
  std::ranges::stable_sort(entries, std::greater(),
                           [](const Entry* entry) { return entry->picture->area.height; });

  struct Shelf {
    size_t page;
    int top;
    int filled = 0;
  };
  std::vector<Shelf> shelves;
  const size_t first_page = pages.size();
  for (Entry* entry : entries) {
    const int width = entry->picture->area.width + 2 * kPadding;
    const int height = entry->picture->area.height + 2 * kPadding;
    auto shelf =
        std::ranges::find_if(shelves, [&](Shelf s) { return s.filled + width <= kPageSide; });
    if (shelf == shelves.end()) {
      if (shelves.empty() || pages.back().height + height > kPageSide) {
        pages.push_back({fmt::format("textures/{}-{}.png", name, pages.size() - first_page)});
      }
      shelf = shelves.insert(shelves.end(), {pages.size() - 1, pages.back().height});
      pages.back().height += height;
    }
    Page& page = pages[shelf->page];
    entry->place = {page.texture, shelf->filled + kPadding, shelf->top + kPadding,
                    !entry->picture->opaque && entry->picture->pieces.empty()};
    shelf->filled += width;
    page.width = std::max(page.width, shelf->filled);
    page.entries.push_back(entry);
  }
}

std::filesystem::path AtlasBuilder::Paint(const Page& page, BuildCache& cache) {
  const Picture& first = *page.entries.front()->picture;
  if (NeedsOwnTexture(first.area)) return first.png;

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
