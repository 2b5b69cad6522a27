#include <fmt/format.h>

#include "pack/art/packed_drawings.h"
#include "pack/image/pieces.h"

namespace kivo {
namespace {

TEST_F(PackedDrawings, SpritesOverflowOntoFurtherPagesWithoutTouchingEachOther) {
  constexpr int kCount = 24;
  const auto side = [](int index) { return 620 - 9 * index; };
  std::string sheet;
  for (int index = 0; index < kCount; ++index) {
    sheet += fmt::format(R"(<rect export="{}" width="{}" height="{}" fill="#0000{:02x}"/>)", index,
                         side(kCount - index), side(index), index);
  }
  content_.Write("room/sheet.svg", "<svg>" + sheet + "</svg>");
  ASSERT_EQ(content_.Pack(), "");

  std::map<std::string, Pixmap> pages;
  for (int index = 0; index < kCount; ++index) {
    const Json entry = SpriteEntry(fmt::format("room/sheet/{}", index));
    const std::string file = entry["texture"];
    if (!pages.contains(file)) pages.emplace(file, Pixmap::LoadPng(content_.Output() / file));
    const std::vector<int> rect = entry["rect"];
    // Filtering reads one pixel beyond a solid sprite, so that must be its own too.
    for (const int x : {rect[0] - 1, rect[0] + rect[2]}) {
      for (const int y : {rect[1] - 1, rect[1] + rect[3]}) {
        EXPECT_EQ(pages.at(file).At(x, y), 0xff000000 + index) << index;
      }
    }
  }
  EXPECT_EQ(pages.size(), 2u);
  EXPECT_FALSE(exists(content_.Output() / "room/sheet.template"));
}

TEST(Pieces, CoverEachVisiblePixelOnceAndSpareMostOthers) {
  constexpr int kSide = 700;
  Pixmap ring(kSide, kSide);
  {
    const CairoPen pen = ring.Pen();
    cairo_arc(pen.get(), 350, 350, 280, 0, 7);
    cairo_set_line_width(pen.get(), 130);
    cairo_stroke(pen.get());
  }

  std::vector<int> covered(kSide * kSide);
  int solid = 0;
  for (const auto& [area, opaque] : CutIntoPieces(ring)) {
    for (int y = area.y; y < area.y + area.height; ++y) {
      for (int x = area.x; x < area.x + area.width; ++x) ++covered.at(y * kSide + x);
    }
    EXPECT_TRUE(!opaque || ring.HasAlpha(area.Grown(1), 255));
    solid += opaque ? area.width * area.height : 0;
  }
  for (int at = 0; at < kSide * kSide; ++at) {
    ASSERT_LE(covered[at], 1);
    ASSERT_TRUE(covered[at] == 1 || ring.At(at % kSide, at / kSide) == 0);
  }
  EXPECT_GT(std::ranges::count(covered, 0), kSide * kSide / 3);
  EXPECT_GT(solid, kSide * kSide / 4);
}

}  // namespace
}  // namespace kivo
