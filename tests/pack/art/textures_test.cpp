/*
 * Packs small SVG scenes and checks which texture page each sprite lands on, that no pixel is lost
 * or taken from a neighbour, and how the engine draws the result. Most tests follow one path:
 * content_ gets the sources, Pack() must answer an empty string, and then the output is read.
 * Those that load a Sprite point Resources at the output folder first. The last test hands a drawn
 * Pixmap straight to CutIntoPieces.
 */
#include <fmt/format.h>

#include "engine/draw/painter.h"
#include "engine/draw/sprite.h"
#include "engine/resources/resources.h"
#include "pack/art/packed_drawings.h"
#include "pack/image/pieces.h"

namespace kivo {
namespace {

TEST_F(PackedDrawings, SpritesOverflowOntoFurtherPagesWithoutTouchingEachOther) {
  constexpr int kCount = 40;
  // Widths grow from 260 to 611 while heights shrink from 620 to 269, so no two rectangles have
  // the same shape. Together they cover about 7.3 million pixels, which must fit on exactly two
  // pages.
  const auto side = [](int index) { return 620 - 9 * index; };
  std::string sheet;
  // The index is also the blue value of the fill: sprite 10 is #00000a, so a texel of 0xff00000a
  // can come from no other sprite.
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
      // With x and y these are the four corners just outside the sprite. One that starts at 100
      // and is 260 wide is probed at 99 and 360.
      for (const int y : {rect[1] - 1, rect[1] + rect[3]}) {
        EXPECT_EQ(pages.at(file).At(x, y), 0xff000000 + index) << index;
      }
    }
  }
  EXPECT_EQ(pages.size(), 2u);
  EXPECT_FALSE(exists(content_.Output() / "room/sheet.template"));
}

TEST_F(PackedDrawings, WideSceneryTakesLittleMemoryAndKeepsEveryPixel) {
  // Red on the left, green on the right and clear between; a blue line is the only detail.
  constexpr int kWidth = 5000, kHeight = 200;
  content_.Write("room/sky.svg", R"(<svg kind="sprite">
    <rect width="3000" height="200" fill="#f00"/><rect x="4000" width="1000" height="200" fill="#0f0"/>
    <rect y="70" width="2500" height="1" fill="#00f"/><rect x="999" width="1" height="200" fill="#00f"/>
    </svg>)");
  // The expected picture. Blue is tested first because the lines lie over the red: (999, 70) is
  // blue, (2999, 0) red, (3000, 0) clear and (4000, 0) green.
  const auto drawn = [](int x, int y) -> uint32_t {
    if (x == 999 || (y == 70 && x < 2500)) return kBlue;
    return x < 3000 ? kRed : x < 4000 ? 0 : kGreen;
  };
  ASSERT_EQ(content_.Pack(), "");
  const Pixmap texture =
      Pixmap::LoadPng(content_.Output() / SpriteEntry("room/sky")["texture"].get<std::string>());
  // The texture must hold fewer than 250,000 of the picture's 1,000,000 pixels.
  EXPECT_LT(texture.Width() * texture.Height(), kWidth * kHeight / 4);

  Resources::SetFolder(content_.Output());
  const SpriteRef sprite = Sprite::Load("room/sky");
  const Rect visible = sprite->Visible();
  ASSERT_EQ(visible.Size(), Vec2(kWidth, kHeight));
  // A step of 7 saves time and still lands on row 70, where the blue line runs; a step that missed
  // it would leave the line unchecked.
  for (int y = 0; y < kHeight; y += 7) {
    for (int x = 0; x < kWidth; ++x) {
      // World y grows upwards and picture rows downwards, hence the subtraction from max.y. The
      // half puts each probe in the middle of a pixel, away from the edges where pieces meet.
      const Vec2 point(visible.min.x + x + 0.5f, visible.max.y - y - 0.5f);
      // Stays 0 where no piece covers the point, which is what drawn() answers for the clear
      // stretch.
      uint32_t shown = 0;
      for (const Sprite::Piece& piece : sprite->Pieces()) {
        if (piece.area.Contains(point))
          shown = texture.At(piece.Texel(point).x, piece.Texel(point).y);
      }
      ASSERT_EQ(shown, drawn(x, y)) << x << "," << y;
    }
  }
}

TEST_F(PackedDrawings, APictureOfOneColourIsFilledInUnlessItsTexelsCanBeCopied) {
  content_.Write("room/veil.svg", R"(<svg kind="sprite"><rect width="300" height="200"
    fill="#2a1ee0"/></svg>)");
  // One pixel differs by a single step of blue, e1 against e0, and that is enough to rule out a
  // fill.
  content_.Write("room/spotted.svg", R"(<svg kind="sprite"><rect width="300" height="200"
    fill="#2a1ee0"/><rect x="10" y="10" width="1" height="1" fill="#2a1ee1"/></svg>)");
  ASSERT_EQ(content_.Pack(), "");
  Resources::SetFolder(content_.Output());
  const SpriteRef veil = Sprite::Load("room/veil");
  ASSERT_TRUE(veil->GetFill());
  EXPECT_EQ(veil->GetFill()->area, veil->Visible());
  EXPECT_FALSE(Sprite::Load("room/spotted")->GetFill());

  DrawList list;
  list.Reset({1920, 1080}, {});
  Painter painter(list, {{kPixelsPerUnit, 0}, {0, kPixelsPerUnit}, {960, 540}}, {}, {});
  // At alpha 0.25 the picture is filled, as two triangles of six vertices. The second draw is
  // opaque and goes out as Solid, and the differing shading puts the two in separate batches.
  painter.DrawSprite(*veil, {}, Color().WithAlpha(0.25f));
  painter.DrawSprite(*veil, {{1, 0}, {0, 1}, {0, 3}});
  ASSERT_EQ(list.Batches().size(), 2u);
  const Batch& veiled = list.Batches()[0];
  EXPECT_EQ(veiled.state.shading, Shading::Filled);
  EXPECT_EQ(veiled.vertices.size(), 6u);
  EXPECT_EQ(veiled.vertices[0].color, ToPixel(Color{42 / 255.f, 30 / 255.f, 224 / 255.f, 0.25f}));
  EXPECT_EQ(list.Batches()[1].state.shading, Shading::Solid);
}

// Turned, its clear rim keeps its edges soft; and a mask is marked where its texels are.
TEST_F(PackedDrawings, APictureOfOneColourIsDrawnFromItsTexelsWhenTurnedOrMarkingAMask) {
  content_.Write("room/mist.svg", R"(<svg kind="sprite" box="0 0 320 220"><rect x="10" y="10"
    width="300" height="200" fill="#2a1ee0" fill-opacity="0.5"/></svg>)");
  ASSERT_EQ(content_.Pack(), "");
  Resources::SetFolder(content_.Output());
  const SpriteRef mist = Sprite::Load("room/mist");
  ASSERT_TRUE(mist->GetFill());
  ASSERT_NE(mist->GetFill()->area, mist->Visible());

  // Either condition alone must rule out the fill: a quarter turn without a mask, and a mask
  // without a turn.
  const std::pair<float, BatchState> cases[] = {{90.f, {}},
                                                {0.f, {.stencil = Stencil::Mark, .mark = 1}}};
  for (const auto& [degrees, state] : cases) {
    DrawList list;
    list.Reset({1920, 1080}, {});
    Painter painter(list, {{kPixelsPerUnit, 0}, {0, kPixelsPerUnit}, {960, 540}}, {}, state);
    const Affine turn = Affine::From({}, degrees, Vec2(1));
    painter.DrawSprite(*mist, turn);
    ASSERT_EQ(list.Batches().size(), 1u) << degrees;
    const std::vector<Vertex>& vertices = list.Batches()[0].vertices;
    Rect drawn{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
      drawn = {glm::min(drawn.min, vertex.position), glm::max(drawn.max, vertex.position)};
    }
    // The drawn outline must be that of the whole visible area, clear rim included; a fill would
    // cover just the coloured part. The size is taken after turning, as a quarter turn swaps width
    // and height.
    const Vec2 rimmed = (turn * mist->Visible()).Size();
    EXPECT_NEAR(drawn.Size().x, rimmed.x, 1e-3f) << degrees;
    EXPECT_NEAR(drawn.Size().y, rimmed.y, 1e-3f) << degrees;
  }
}

// A thing that a character takes to another room brings the page that it lies on along.
TEST_F(PackedDrawings, WhatCharactersTakeAlongLiesApartFromTheRoomsFurnishings) {
  const std::pair<std::string, std::string> things[] = {
      {"room/shelf", ""},
      {"room/toy", "{dragger: Normal, placer: Normal, dropper: Normal}"},
      {"room/bun", "placer: {kind: RoleRelatedPlacer, ifHandheld: true, ifEatable: true}"},
      {"room/cap", "placer: {kind: RoleRelatedHeadwear, ifHeadwear: true}"},
      {"room/lamp", ""},
      {"wardrobe/rail", ""},
      {"wardrobe/dress", "placer: {kind: RoleRelatedPlacer, ifClothes: true}"}};
  int shade = 0;
  for (const auto& [name, rows] : things) {
    const std::string fill = fmt::format("#0000{:02x}", ++shade);
    content_.Write(name + ".svg",
                   R"(<svg><rect width="80" height="40" fill=")" + fill + "\"/></svg>");
    if (!rows.empty()) content_.Write(name + ".yaml", rows);
  }
  content_.Write("room/room.svg", R"(<svg hit="none"><rect width="300" height="30"/></svg>)");
  // The lamp has no rows of its own. Its placement here makes it something to hold, and that alone
  // must move it to the carried page.
  content_.Write("room/room.yaml", R"(
    location: {id: 14}
    things: [shelf, toy, bun, cap, lamp: {placer: {kind: RoleRelatedPlacer, ifHandheld: true}}])");
  ASSERT_EQ(content_.Pack(), "");

  const auto page = [&](const std::string& sprite) -> std::string {
    return SpriteEntry(sprite)["texture"];
  };
  const std::string furnished = page("room/room"), carried = page("room/bun");
  EXPECT_NE(furnished, carried);
  for (const char* sprite : {"room/shelf", "room/toy"})
    EXPECT_EQ(page(sprite), furnished) << sprite;
  for (const char* sprite : {"room/cap", "room/lamp"}) EXPECT_EQ(page(sprite), carried) << sprite;
  // Outside the rooms' folders, what is worn is loaded with whoever wears it anyway.
  EXPECT_EQ(page("wardrobe/dress"), page("wardrobe/rail"));
}

// Code puts the other looks of a sheet on the thing that shows one of them, wherever it is.
TEST_F(PackedDrawings, TheLooksOfACarriedThingGoAlongWithIt) {
  content_.Write("room/drinks.svg", R"(<svg><rect export="tea" width="60" height="30" fill="#400"/>
    <rect export="cocoa" width="60" height="30" fill="#500"/></svg>)");
  content_.Write("room/screens.svg",
                 R"(<svg><rect export="waves" width="60" height="30" fill="#600"/>
    <rect export="dunes" width="60" height="30" fill="#700"/></svg>)");
  // The cup shows only the tea. Nothing refers to the cocoa, which must follow because it comes
  // from the same sheet.
  content_.Write("room/cup.svg", R"(<svg><g node="drink" sprite="room/drinks/tea"/></svg>)");
  content_.Write("room/cup.yaml", "placer: {kind: RoleRelatedPlacer, ifHandheld: true}");
  content_.Write("room/stage.svg", R"(<svg><g node="screen" sprite="room/screens/waves"/></svg>)");
  content_.Write("room/room.svg", R"(<svg hit="none"><rect width="300" height="30"/></svg>)");
  content_.Write("room/room.yaml", "location: {id: 14}\nthings: [cup, stage]");
  ASSERT_EQ(content_.Pack(), "");

  const auto page = [&](const std::string& sprite) -> std::string {
    return SpriteEntry(sprite)["texture"];
  };
  const std::string furnished = page("room/room");
  for (const char* look : {"room/drinks/tea", "room/drinks/cocoa"})
    EXPECT_NE(page(look), furnished) << look;
  for (const char* look : {"room/screens/waves", "room/screens/dunes"})
    EXPECT_EQ(page(look), furnished) << look;
}

TEST(Pieces, CoverEachVisiblePixelOnceAndSpareMostOthers) {
  constexpr int kSide = 700;
  Pixmap ring(kSide, kSide);
  {
    const CairoPen pen = ring.Pen();
    // Seven radians is more than a full turn, so the ring closes. With radius 280 and width 130 it
    // runs from 215 to 345 around the centre and covers about 229,000 of 490,000 pixels.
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
    // Overlapping pieces would draw a pixel twice, so no count may pass 1, and a pixel left out
    // must be wholly clear.
    ASSERT_LE(covered[at], 1);
    ASSERT_TRUE(covered[at] == 1 || ring.At(at % kSide, at / kSide) == 0);
  }
  // More than 163,333 pixels must lie in no piece, out of about 261,000 clear ones, and solid
  // pieces must hold more than 122,500 of the ring's.
  EXPECT_GT(std::ranges::count(covered, 0), kSide * kSide / 3);
  EXPECT_GT(solid, kSide * kSide / 4);
}

}  // namespace
}  // namespace kivo
