#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "pack/common/sources.h"
#include "pack/image/picture.h"
#include "pack/svg/svg_element.h"
#include "pack/svg/svg_palette.h"

namespace kivo {

using ArtJson = nlohmann::ordered_json;

inline constexpr double kArtPixelsPerUnit = 100;
inline constexpr Extent kDesignScreen{{0, 0}, {1920, 1080}};
inline constexpr double kDefaultFontSize = 40;
// How far the baseline of a line of text lies below its middle, as a share of the font size.
inline constexpr double kBaselineDrop = 0.35;

// A picture under its resource path. Frame and pivot are in the picture's coordinates.
struct ArtSprite {
  std::string path;
  std::string atlas;
  Picture picture;
  Extent frame;
  glm::dvec2 pivot{0};
  SourceLocation where;
};

using ArtSprites = std::map<std::string, std::shared_ptr<const ArtSprite>>;

// A node on its way from a drawing to a template. Places are in the drawing's pixels, y down.
struct ArtNode {
  // Fields from a YAML file for the nodes from here down.
  struct Patch {
    Yaml nodes;
    std::string base;  // what "./" stands for
  };

  // From the drawing.
  std::string name;
  std::string path;    // from the root
  std::string base;    // what "./" stands for in its marks
  SvgElement marks;    // its element, without the children but with the marks it inherits
  std::string text;    // of a <text>
  SvgTransform frame;  // from the element's coordinates to the drawing's
  bool is_ui = false;
  int order = 0;
  glm::dvec2 pivot{0};
  std::shared_ptr<const ArtSprite> sprite;
  Extent sprite_box;  // where the sprite's frame lies
  std::vector<Patch> patches;
  std::vector<ArtNode> children;

  // From the layout.
  Extent rect;  // of a canvas node

  // The template's node without its children, and where its values were written, by JSON pointer.
  ArtJson fields = ArtJson::object();
  std::map<std::string, SourceLocation> origins;

  bool IsActive() const { return fields.value("active", true); }
  // The fields of one of its components, or nullptr.
  const ArtJson* Component(const std::string& component) const;
  // What its own `rotation` and `scale` do to it and all inside it.
  SvgTransform Posture() const;
  // A mark that gives "x y w h" / "x y", in the drawing's coordinates.
  Extent BoxMark(std::string_view mark) const;
  glm::dvec2 PointMark(std::string_view mark) const;
  // Its `box`, or what stands for one; empty when it has none.
  Extent GivenBox() const;
  // The box round its sprite and those of its children, before its posture. Inactive children
  // count only when nothing else shows.
  Extent Outline() const;

  // The node at a path below it, or nullptr.
  ArtNode* Find(std::string_view below);
  void Walk(const std::function<void(ArtNode&)>& visit);
};

// All that one SVG file gives.
struct Artwork {
  const SourceFile* source = nullptr;
  Yaml yaml;
  std::string path;
  bool has_template = true;
  ArtNode root;
  std::vector<std::shared_ptr<const ArtSprite>> sprites;  // those of its nodes, and the loose ones
  std::vector<std::shared_ptr<const ArtSprite>> loose;
  SvgPalette palette;
};

// A pair of numbers for a template, without the noise of floating point.
ArtJson JsonPair(glm::dvec2 pair);
// A step in the drawing as the game measures it: y up, `pixels` to the unit.
glm::dvec2 Upright(glm::dvec2 step, double pixels = kArtPixelsPerUnit);

}  // namespace kivo
