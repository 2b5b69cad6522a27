#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/texture.h"

namespace kivo {

class Fields;
class Sprite;

// Null shows nothing. See TextureRef for how long a sprite lasts.
using SpriteRef = std::shared_ptr<const Sprite>;

// A picture within a texture. Its measures are pixels from the bottom left of its frame: the size
// it was drawn at, before empty margins were trimmed away.
class Sprite {
 public:
  // A part of the frame that has visible pixels.
  struct Piece {
    Rect area;
    bool opaque = false;
    // The pieces of wide scenery lie each in a place of its own, a plain one as a single column.
    Vec2 texelOrigin{};
    float texelsPerColumn = 1;
    // Fewer than one for a picture that is kept at less than the size it is shown at.
    float texelsPerRow = 1;

    // Where a point of the frame lies in the texture, from its top left.
    Vec2 Texel(Vec2 point) const {
      return {texelOrigin.x + point.x * texelsPerColumn, texelOrigin.y - point.y * texelsPerRow};
    }
  };

  // A picture of one colour throughout, which is drawn without its texels.
  struct Fill {
    Color color;
    Rect area;  // Of the frame; the part of the texture around it is not of that colour.
  };

  // The packaged sprite at a path, or null. Its texture is not read until it is drawn.
  static SpriteRef Load(std::string_view path);
  // The packaged sprites at and below a path, ordered by path.
  static std::vector<SpriteRef> LoadAll(std::string_view path);
  // The sprite that a template's field names: null when absent or "", an error when there is none.
  static SpriteRef FromField(const Fields& path);

  // Over a rectangle of a texture made at run time, in pixels from its bottom left. The pivot is a
  // fraction of the rectangle.
  static SpriteRef Create(TextureRef texture, Rect rect, Vec2 pivot = {0.5f, 0.5f});
  // Over all of such a texture.
  static SpriteRef Create(TextureRef texture);
  // Over all of such a texture, with a frame `enlargement` times its size in pixels.
  static SpriteRef Enlarged(TextureRef texture, float enlargement);
  // Plain white, for filling a box with a colour.
  static const SpriteRef& White();

  // The last segment of its path.
  const std::string& Name() const { return name_; }
  const TextureRef& GetTexture() const { return texture_; }
  // Of the frame.
  Vec2 Size() const { return size_; }
  Vec2 Pivot() const { return pivot_; }
  // The frame around the pivot, in units.
  Rect Bounds() const { return {-pivot_ / kPixelsPerUnit, (size_ - pivot_) / kPixelsPerUnit}; }
  // The part of the frame that the texture holds.
  Rect Visible() const { return visible_; }
  // Whether nothing shows through any of that part.
  bool IsOpaque() const { return opaque_; }
  // A box of the frame that nothing shows through, when its opaque pieces fill one.
  const std::optional<Rect>& Solid() const { return solid_; }
  // They cover all visible pixels without overlapping; opaque ones come first.
  const std::vector<Piece>& Pieces() const { return pieces_; }
  const std::optional<Fill>& GetFill() const { return fill_; }
  // All that is visible as one piece. Nothing for wide scenery, which the texture holds in pieces.
  const std::optional<Piece>& Whole() const { return whole_; }

 private:
  friend class SpriteIndex;

  std::string name_;
  TextureRef texture_;
  Vec2 size_{};
  Vec2 pivot_{};
  Rect visible_;
  std::vector<Piece> pieces_;
  std::optional<Piece> whole_;
  std::optional<Rect> solid_;
  std::optional<Fill> fill_;
  bool opaque_ = false;
};

}  // namespace kivo
