#include "engine/draw/sprite.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/resources/resources.h"

namespace kivo {
namespace {

struct SpriteTest : testing::Test {
  SpriteTest() {
    std::filesystem::create_directories(folder);
    Resources::SetFolder(folder);
  }
  ~SpriteTest() override { std::filesystem::remove_all(folder); }

  const std::filesystem::path folder =
      testing::TempDir() + "kivo-sprite" + std::to_string(getpid());
};

// A sky over a ragged shore: a clear rim at the left, and a bottom band that is opaque only in the
// middle. Cutting clear of the first ragged piece by its side would lose most of the sky.
TEST_F(SpriteTest, TheSolidBoxIsTheLargestThatOpaquePiecesFill) {
  std::ofstream(folder / "sprites.index") << R"({"place/sky": {"texture": "t.png",
    "rect": [0, 0, 640, 384], "size": [640.0, 384.0], "offset": [0.0, 0.0], "opaque": false,
    "pieces": [[0, 0, 32, 256, false], [32, 0, 608, 256, true], [0, 256, 200, 128, false],
               [200, 256, 200, 128, true], [400, 256, 240, 128, false]]}})";
  const SpriteRef sky = Sprite::Load("place/sky");
  ASSERT_TRUE(sky);
  const Rect expected{{32, 128}, {640, 384}};
  ASSERT_TRUE(sky->Solid());
  EXPECT_EQ(sky->Solid()->min, expected.min);
  EXPECT_EQ(sky->Solid()->max, expected.max);
}

}  // namespace
}  // namespace kivo
