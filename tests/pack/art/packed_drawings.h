#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "pack/image/pixmap.h"
#include "pack/scratch_content.h"

namespace kivo {

// Compiles a few drawings and reads back what the game would.
class PackedDrawings : public testing::Test {
 protected:
  using Json = nlohmann::json;

  static constexpr uint32_t kRed = 0xffff0000;
  static constexpr uint32_t kGreen = 0xff00ff00;
  static constexpr uint32_t kBlue = 0xff0000ff;

  Json Read(const std::string& name) const {
    return Json::parse(ReadBytes(content_.Output() / name));
  }
  Json SpriteEntry(const std::string& path) const { return Read("sprites.index").at(path); }

  // The pixel of a sprite that lies (x, y) from its pivot, y down; clear outside its rectangle.
  uint32_t PixelOf(const std::string& path, int x, int y) const {
    const Json entry = SpriteEntry(path);
    const std::vector<int> rect = entry["rect"], pivot = entry["pivot"], offset = entry["offset"];
    const int column = x + pivot[0] - offset[0];
    const int row = y + rect[3] - (pivot[1] - offset[1]);
    if (column < 0 || row < 0 || column >= rect[2] || row >= rect[3]) return 0;
    return Pixmap::LoadPng(content_.Output() / entry["texture"].get<std::string>())
        .At(rect[0] + column, rect[1] + row);
  }

  // Expects the values that `expected` gives by JSON pointer in a template.
  void ExpectFields(const std::string& path, std::string_view expected) const {
    const Json root = Read(path + ".template");
    const Json values = Json::parse(expected);
    for (const auto& [pointer, value] : values.items()) {
      const Json::json_pointer at(pointer);
      EXPECT_EQ(root.contains(at) ? root[at] : Json(), value) << path << pointer;
    }
  }

  ScratchContent content_;
};

}  // namespace kivo
