// Looks at the pixels of tests/content/scenes/Gallery.svg, as the real renderer draws them.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/application.h"
#include "engine/draw/camera.h"
#include "engine/draw/gpu.h"
#include "engine/draw/graphics.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text/text_mesh.h"
#include "engine/input/fingers.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "platform/graphics/image_files.h"
#include "support/folders.h"

namespace kivo {
namespace {

constexpr int kWall = 0x808080, kBlack = 0x000000, kRed = 0xff0000, kGreen = 0x00ff00,
              kBlue = 0x0000ff, kYellow = 0xffff00, kCyan = 0x00ffff;

// Each test gets its own application and a fresh copy of the scene. Most change nodes in place and
// then call ExpectColors, which draws a frame and compares single pixels. kWall is what shows
// where nothing else is drawn.
class Gallery : public testing::Test {
 protected:
  struct Spot {
    int x, y;  // As in the drawing: from the middle of the screen, y down.
    int rgb;
    const char* why;
  };

  int ColorAt(int x, int y) const {
    // The middle of the picture is pixel (960, 540), so spot (-670, -270) is pixel (290, 270). The
    // picture is the one last taken by ExpectColors, so a change to the scene is not seen here
    // until that runs again, if only with an empty list.
    const Pixel pixel = picture.At(960 + x, 540 + y);
    return pixel.r << 16 | pixel.g << 8 | pixel.b;
  }

  void ExpectColors(std::initializer_list<Spot> spots) {
    app.Step();
    picture = app.TakePicture();
    for (const auto& [x, y, rgb, why] : spots) {
      const int seen = ColorAt(x, y);
      const auto near = [&](int shift) {
        // Channels are compared one by one, each with a difference of 2 allowed: for ff8000,
        // fe8200 passes and ff8300 fails.
        return std::abs((seen >> shift & 0xff) - (rgb >> shift & 0xff)) <= 2;
      };
      EXPECT_TRUE(near(0) && near(8) && near(16)) << fmt::format("{}: {:06x}", why, seen);
    }
  }

  // The box around the black pixels within a box.
  Rect InkIn(const Rect& box) const {
    // Starts inside out, so that the first black pixel sets both corners; with no ink it stays so
    // and its sizes are negative. Both corners lie on inked pixels, so ink in columns 10 to 14 has
    // a width of 4.
    Rect ink{box.max, box.min};
    for (int y = box.min.y; y < box.max.y; ++y) {
      for (int x = box.min.x; x < box.max.x; ++x) {
        if (ColorAt(x, y) != kBlack) continue;
        ink = {glm::min(ink.min, Vec2(x, y)), glm::max(ink.max, Vec2(x, y))};
      }
    }
    return ink;
  }

  // Members are made in the order they are declared: the application has to be there, with its
  // content folder, before the scene is instantiated.
  Application app{{.dataDir = BuildFolder() / "tests/gallery",
                   .contentDir = BuildFolder() / "test-content",
                   .headless = true}};
  Node& scene = Instantiate("scenes/Gallery");
  Bitmap picture;
};

TEST_F(Gallery, OrdersGroupsAndLayersDecideWhatIsOnTop) {
  ExpectColors({{-670, -270, kGreen, "the greater order"},
                {-730, -330, kRed, "over a group of a lower order"},
                {-790, -390, kYellow, "over a group within the group"},
                {-850, -450, kBlue, "within two groups"}});
  SavePng(picture, BuildFolder() / "tests/gallery/gallery.png");

  scene.At<SortingGroup>("order/group").SetSortingLayer(SortingLayer::KivoRoleUI);
  scene.At<Renderer>("order/green").SetEnabled(false);
  scene.At("order/group/inner").SetActive(false);
  Renderer& square = scene.At<Renderer>("tinted");
  // One unit is 100 pixels, and y goes up here but down in a Spot, so this is spot (-700, 380).
  square.GetNode().SetPosition(Vec2(-7, -3.8f));
  square.SetSortingOrder(std::numeric_limits<int>::max());
  ExpectColors({{-730, -330, kYellow, "a higher layer"},
                {-670, -270, kRed, "under a disabled renderer"},
                {-850, -450, kWall, "under an inactive node"},
                {-700, 380, kRed, "the HUD over any order of the scene"}});

  square.GetNode().layer = LayerByName("UI");
  // The sorting layer counts before the order, so even -1 comes out in front of the HUD once the
  // square is on the UI layer too.
  square.SetSortingOrder(-1);
  square.SetSortingLayer(SortingLayer::KivoRoleUI);
  ExpectColors({{-700, 380, 0xff8000, "held over the HUD"}});
}

TEST_F(Gallery, AMaskCutsOnlyItsOwnGroupAndRange) {
  ExpectColors({{-250, -370, kGreen, "inside the mask"},
                {-340, -210, kWall, "in the mask's box but outside its shape"},
                {-380, -430, kBlue, "shown outside the mask"},
                {-250, -245, kRed, "above the mask's range"},
                {-250, -300, kGreen, "a renderer outside the mask's group"}});

  // The screen ends 9.6 units from its middle, so at -30 the mask covers nothing that can be seen.
  scene.At("frame/window").SetPosition(Vec2(-30, 0));
  ExpectColors({{-250, -300, kWall, "the mask has left the screen"},
                {-250, -370, kBlue, "all is outside it"}});
}

TEST_F(Gallery, TintsLinesAndScrollingPictures) {
  ExpectColors({{150, -300, 0xff8000, "the renderer's colour"},
                {400, -300, kRed, "not scrolled"},
                {-750, 50, kRed, "the start of the line"},
                {-520, 50, kBlue, "its second half"},
                {-750, 70, kWall, "beside it"}});
  for (int y = 0; y < 400; ++y) {
    for (int x = 450; x < 850; ++x) ASSERT_EQ(ColorAt(x, y), kCyan) << "a seam between pieces";
  }

  // The renderer's ff8000 times this tint is ff0000 at half strength. Over the wall's 808080 that
  // gives (255 + 128) / 2, about c0, for red and 128 / 2, which is 40, for green and blue.
  scene.At<Renderer>("tinted").GetMaterial().SetColor("_Color", {1, 0, 1, 0.5f});
  // The picture repeats, so an offset of -0.75 shows the same as one of 0.25.
  scene.At<Renderer>("stripes").GetMaterial().mainTextureOffset = {-0.75f, 0};
  ExpectColors({{150, -300, 0xc04040, "colour times tint, half blended"},
                {370, -300, kRed, "scrolled by a quarter"},
                {420, -300, kBlue, "scrolled by a quarter"},
                {530, -300, kRed, "wrapped round"}});
}

TEST_F(Gallery, ShowsLatinAndChineseText) {
  scene.At<TextMesh>("latin").SetText("H");
  ExpectColors({});
  const Rect letter = InkIn({{-300, -80}, {100, 110}});
  EXPECT_NEAR(letter.Centre().x, -100, 3);
  EXPECT_NEAR(letter.Size().y, 84, 4);
  EXPECT_EQ(ColorAt(letter.Centre().x, letter.min.y + 10), kWall) << "an H is open at the top";

  // One flat stroke and then a square, where a font that lacks them would show two like boxes.
  const Rect stroke = InkIn({{-300, 110}, {-100, 290}}), square = InkIn({{-100, 110}, {100, 290}});
  // Fails too when no ink was found, where the negative height from InkIn would pass the next
  // check.
  EXPECT_GT(stroke.Size().x, 90);
  EXPECT_LT(stroke.Size().y, 20);
  EXPECT_GT(square.Size().y, 80);
}

TEST_F(Gallery, APhotoKeepsItsMomentWhileATargetFollowsTheScene) {
  const Camera& camera = scene.At<Camera>("photoCamera");
  SpriteRenderer& shown = scene.At<SpriteRenderer>("photo");
  camera.Render();
  scene.At<Renderer>("order/green").SetColor({0, 0, 0});
  const TextureRef photo = camera.TargetTexture()->ReadPixels(100, 0, 400, 300);
  // The photo starts at column 100 of the target, so this cut is columns 200 to 400 and rows 100
  // to 300 of 600 by 400. That is the exact middle, so the whole target can be checked at the same
  // spots below.
  shown.SetSprite(Sprite::Create(photo, {{100, 100}, {300, 300}}));
  ExpectColors({{180, 430, kGreen, "as it was when rendered"}, {70, 320, kYellow, "upright"}});

  // No Render is called after this: the target has to be drawn anew with the frame, because a
  // sprite shows it.
  shown.SetSprite(camera.TargetSprite());
  ExpectColors({{180, 430, kBlack, "as it is now"}, {70, 320, kYellow, "upright"}});
}

TEST_F(Gallery, ALivePictureHasThePixelsItIsShownWithAndAPhotoAllOfThem) {
  const Camera& camera = scene.At<Camera>("photoCamera");
  Texture& target = *camera.TargetTexture();
  const auto photograph = [&] {
    camera.Render();
    return target.ReadPixels(0, 0, 600, 400)->Edit().pixels;
  };
  const std::vector<Pixel> before = photograph();

  scene.At<SpriteRenderer>("photo").SetSprite(camera.TargetSprite());
  // A quarter of 600 by 400 is the 150 by 100 that the storage must shrink to.
  scene.At("photo").SetLocalScale(Vec2(0.25f));
  ExpectColors(
      {{165, 415, kGreen, "the live picture, shown small"}, {127, 385, kYellow, "upright"}});
  EXPECT_EQ(target.Storage()->Size(), glm::ivec2(150, 100));
  // Has to come before the next photograph(), whose Render brings the target back to its full
  // size.
  EXPECT_THROW(target.ReadPixels(0, 0, 600, 400), std::logic_error) << "a live picture is small";

  EXPECT_TRUE(photograph() == before) << "a photo is as large and as sharp as ever";
  EXPECT_EQ(target.Storage()->Size(), glm::ivec2(600, 400));
}

TEST_F(Gallery, AFingerDragsTheCardsWithinTheirTray) {
  ExpectColors({{-420, 380, kGreen, "the second card"}, {-380, 380, kWall, "clipped"}});

  // A finger's y goes up from the bottom edge, so spot (-450, 380) is (510, 160) here.
  Vec2 finger(960 - 450, 540 - 380);
  Fingers::Press(0, finger);
  for (int frame = 0; frame < 20; ++frame) {
    // The step comes first, so that the press is seen for a frame before it moves. The last of the
    // 20 moves, 200 pixels in all, is taken up by the step in ExpectColors.
    app.Step();
    Fingers::Move(0, finger -= Vec2(10, 0));
  }
  ExpectColors({{-650, 380, kGreen, "dragged along"}, {-820, 380, kWall, "clipped"}});
}

TEST_F(Gallery, ADamagedTextureIsRefused) {
  const std::string png = *Resources::Read("textures/scenes-0.png");
  Gpu& gpu = *Graphics::Current().gpu;
  EXPECT_TRUE(gpu.UploadPng(png));
  // Half a file still begins as a PNG does, so the refusal has to come from the data that is cut
  // off.
  EXPECT_FALSE(gpu.UploadPng(png.substr(0, png.size() / 2)));
  EXPECT_FALSE(gpu.UploadPng("no picture"));
}

TEST_F(Gallery, TexturesLoadWhenDrawnAndGoWhenUnused) {
  const Texture& texture = *scene.At<SpriteRenderer>("stripes").GetSprite()->GetTexture();
  app.Step();
  EXPECT_FALSE(texture.Storage());
  app.Draw();
  Resources::UnloadUnused();
  app.Draw();
  EXPECT_TRUE(texture.Storage());

  scene.SetActive(false);
  // With the scene inactive nothing draws the stripes, so the draw after this must not load them
  // again.
  Resources::UnloadUnused();
  app.Draw();
  EXPECT_FALSE(texture.Storage());
  scene.SetActive(true);
  ExpectColors({{400, -300, kRed, "loaded again"}});
}

}  // namespace
}  // namespace kivo
