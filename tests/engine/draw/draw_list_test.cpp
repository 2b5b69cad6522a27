/*
 * Checks how a draw list merges quads into batches and drops what cannot be seen. Add() puts in
 * quads that can be recognised later, Cover() announces a solid area that hides what was added
 * before it, and Batches() gives the result that the tests read back. A cover only hides; the quad
 * that paints it is added separately, afterwards.
 */
#include "engine/draw/pass/draw_list.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/draw/pass/boxes.h"

namespace kivo {
namespace {

class DrawListTest : public testing::Test {
 protected:
  DrawListTest() { list.Reset({1920, 1080}, {}); }

  // The quad carries `number` in its colour, so that it can be found again.
  void Add(int texture, const Rect& box, Shading shading = Shading::Plain, int number = 0) {
    Quad quad;
    for (int i = 0; i < 4; ++i) {
      // Position and texel get the same corner, so a quad that was cut shows in its texels where
      // it was cut. The number has to fit the 8 bits of the red channel; the largest used is 249.
      quad[i] = {Corners(box)[i], Corners(box)[i], {std::uint8_t(number), 0, 0, 255}};
    }
    list.Add(textures[texture], {.shading = shading}, quad);
  }

  const std::array<TextureRef, 3> textures{Texture::FromResource("a"), Texture::FromResource("b"),
                                           Texture::FromResource("c")};
  DrawList list;
};

TEST_F(DrawListTest, MergesDrawCallsButNeverSwapsQuadsThatOverlap) {
  constexpr int kQuads = 250;
  RandomSource random(7);
  std::vector<Rect> boxes;
  std::vector<Shading> needs;
  for (int i = 0; i < kQuads; ++i) {
    const Vec2 centre{random.Range(150.f, 1770.f), random.Range(150.f, 930.f)};
    boxes.push_back(Rect::Around(centre, Vec2(i % 25 == 0 ? 300 : 70)));
    needs.push_back(i % 10 == 0 ? Shading::Tinted : i % 5 == 0 ? Shading::Solid : Shading::Plain);
    // Neighbours in this order never share a texture, so without reordering each of the 250 quads
    // would need a batch of its own.
    Add(i % 3, boxes[i], needs[i], i);
  }

  std::vector<int> drawn;
  for (const Batch& batch : list.Batches()) {
    // A quad is six vertices, two triangles, so each step of 6 lands on the first corner of the
    // next one.
    for (std::size_t v = 0; v < batch.vertices.size(); v += 6) {
      const int number = batch.vertices[v].color.r;
      EXPECT_EQ(batch.texture, textures[number % 3].get());
      // A merged batch may use a higher shading than a quad needs, but never a lower one.
      EXPECT_GE(batch.state.shading, needs[number]);
      for (const int before : drawn) {
        // A quad with a higher number may be drawn earlier only if the two boxes do not overlap.
        EXPECT_FALSE(before > number && boxes[before].Overlaps(boxes[number])) << number;
      }
      drawn.push_back(number);
    }
  }
  EXPECT_EQ(drawn.size(), kQuads);
  EXPECT_LE(list.Batches().size(), 40u);
}

TEST_F(DrawListTest, KeepsTexelsOutOfAFillOfTheSameTexture) {
  Add(0, {{100, 100}, {200, 200}}, Shading::Filled);
  Add(0, {{300, 100}, {400, 200}}, Shading::Plain);
  Add(0, {{500, 100}, {600, 200}}, Shading::Filled);
  ASSERT_EQ(list.Batches().size(), 2u);
  EXPECT_EQ(list.Batches()[0].state.shading, Shading::Filled);
  // Twelve vertices are two quads: the third joined the first across the plain one, which it does
  // not overlap.
  EXPECT_EQ(list.Batches()[0].vertices.size(), 12u);
  EXPECT_EQ(list.Batches()[1].state.shading, Shading::Plain);
}

TEST_F(DrawListTest, LeavesOutWhatIsOffTheScreenOrUnderASolidCover) {
  Add(0, {{100, 100}, {200, 200}});
  Add(1, {{-500, 0}, {2500, 1080}}, Shading::Plain);
  // This box starts exactly at the right edge of the screen, and touching the edge does not count
  // as being on it.
  Add(2, {{1920, 0}, {2000, 100}});
  EXPECT_TRUE(list.Shows(*textures[0]));
  EXPECT_FALSE(list.Shows(*textures[2]));

  const int mark = list.NewMark();
  // Neither cover hides the first quad: this one starts at 300, right of it, and the next depends
  // on the stencil.
  list.Cover({{300, 0}, {2500, 1080}}, {});
  list.Cover({{-500, 0}, {2500, 1080}}, {.stencil = Stencil::Inside});
  EXPECT_TRUE(list.Shows(*textures[0]) && list.HasMark(mark));

  list.Cover({{-500, 0}, {2500, 1080}}, {});
  Add(1, {{-500, 0}, {2500, 1080}}, Shading::Solid);
  EXPECT_FALSE(list.HasMark(mark));
  ASSERT_EQ(list.Batches().size(), 1u);
  const Vertex& corner = list.Batches()[0].vertices[0];
  // The quad began at x = -500 and is cut to the screen, and its texels are cut by the same share.
  EXPECT_EQ(corner.position, Vec2(0));
  EXPECT_NEAR(corner.texel.x, 0, 0.01);
}

TEST_F(DrawListTest, HidesTheBackgroundOnlyUnderASolidCoverOfTheWholeView) {
  const Rect beyond{{-500, -10}, {2500, 1090}};
  Add(0, beyond, Shading::Plain);
  // None of these three is enough: the first stops 20 short of the right edge, the second depends
  // on the stencil, and the third is clipped 80 short of the full height.
  list.Cover({{0, 0}, {1900, 1080}}, {});
  list.Cover(beyond, {.stencil = Stencil::Inside});
  list.Cover(beyond, {.clip = Rect{{0, 0}, {1920, 1000}}});
  EXPECT_FALSE(list.HidesBackground());

  list.Cover(beyond, {.clip = Rect{{0, 0}, {1920, 1080}}});
  Add(1, beyond, Shading::Solid);
  Add(2, {{100, 100}, {200, 200}}, Shading::Plain);
  EXPECT_TRUE(list.HidesBackground());

  list.Reset({1920, 1080}, {});
  EXPECT_FALSE(list.HidesBackground());
}

TEST_F(DrawListTest, LeavesOutOrCutsDownWhatALargeSolidCoverHides) {
  Add(0, {{-100, -100}, {1000, 1200}}, Shading::Solid, 1);  // Half under: cut down.
  Add(1, {{100, 600}, {300, 800}}, Shading::Plain, 2);      // Wholly under: left out.
  Add(2, {{1000, 400}, {1200, 700}}, Shading::Plain, 3);    // A corner under: kept.
  const auto drawn = [&] {
    std::vector<std::pair<int, Rect>> quads;
    for (const Batch& batch : list.Batches()) {
      for (std::size_t v = 0; v < batch.vertices.size(); v += 6) {
        quads.emplace_back(batch.vertices[v].color.r,
                           Rect{batch.vertices[v].texel, batch.vertices[v + 2].texel});
      }
    }
    return quads;
  };

  list.Cover({{50, 550}, {350, 850}}, {});  // Too small to look under.
  EXPECT_EQ(drawn().size(), 3u);
  // As a camera that fills the screen clips it.
  list.Cover({{-500, 479}, {1100, 1200}}, {.clip = Rect{{0, 0}, {1920, 1080}}});
  Add(1, {{-500, 479}, {1100, 1200}}, Shading::Solid, 4);

  // Clipped to the screen, the cover starts at y = 479. Quad 1 is cut to the screen and to 480,
  // which leaves one pixel of overlap with the cover. Quad 2 is gone, and quad 3 stays whole
  // because what remains of it would not be a box.
  const std::vector<std::pair<int, Rect>> expected{
      {1, {{0, 0}, {1000, 480}}}, {3, {{1000, 400}, {1200, 700}}}, {4, {{0, 479}, {1100, 1080}}}};
  EXPECT_EQ(drawn(), expected);
  EXPECT_EQ(list.Batches().size(), 3u);
  EXPECT_EQ(list.Batches()[0].uprightArea, 1000 * 480);
}

}  // namespace
}  // namespace kivo
