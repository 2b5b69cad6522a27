/*
 * Makes sprites on demand from the packaged index, and directly over textures created at run time.
 * Path lookups go through one lasting SpriteIndex, which keeps the sprites and textures it has
 * made, so repeated lookups share them until the resource folder changes. The index measures down
 * from a texture's top left while a sprite's frame measures up from its own bottom left; Make and
 * Create settle that flip once, in each piece's texelOrigin. Make must gather the opaque pieces in
 * front before it looks for the solid box.
 */
#include "engine/draw/sprite.h"

#include <algorithm>
#include <map>
#include <span>

#include "engine/core/immortal.h"
#include "engine/draw/pass/boxes.h"
#include "engine/resources/fields.h"
#include "engine/resources/resources.h"

namespace kivo {

// The content's "sprites.index", read on first use; each sprite is made when first asked for.
class SpriteIndex {
 public:
  static SpriteIndex& Current() {
    SpriteIndex& index = Immortal<SpriteIndex>();
    // A change of folder drops all entries; sprites already handed out live on through their
    // holders' references.
    if (index.folder_ != Resources::Folder()) index.Read();
    return index;
  }

  SpriteRef Find(std::string_view path) {
    const auto it = entries_.find(path);
    return it == entries_.end() ? nullptr : SpriteOf(it->first, it->second);
  }

  std::vector<SpriteRef> FindAll(std::string_view path) {
    if (path.ends_with('/')) path.remove_suffix(1);
    std::vector<SpriteRef> all;
    for (auto it = entries_.lower_bound(path); it != entries_.end(); ++it) {
      const std::string& found = it->first;
      if (!found.starts_with(path)) break;
      // For "ui/a", the path "ui/a-b" sorts before "ui/a/c", as '-' comes before '/'. It shares
      // the prefix but is not below the path, so it is skipped without ending the walk.
      if (found == path || found[path.size()] == '/') all.push_back(SpriteOf(found, it->second));
    }
    return all;
  }

 private:
  struct Entry {
    Fields fields;
    SpriteRef sprite;
  };

  void Read() {
    constexpr const char* kFile = "sprites.index";
    *this = {};
    const Fields index = Fields::Parse(kFile, Resources::Read(kFile).value_or("{}"));
    for (auto& [path, fields] : index.Members()) entries_[path].fields = fields;
    // Set last: if parsing throws, the cleared folder_ still differs from the real one and the
    // next call reads again.
    folder_ = Resources::Folder();
  }

  const SpriteRef& SpriteOf(const std::string& path, Entry& entry) {
    // Map entries do not move, so the reference that is returned holds until the next Read.
    if (!entry.sprite) entry.sprite = Make(path, entry.fields);
    return entry.sprite;
  }

  // The first four numbers of a list, as two points.
  static std::pair<Vec2, Vec2> Pairs(const Fields& list) {
    const std::vector<Fields> items = list.Items();
    // Longer lists are fine: a piece keeps its opaque flag and its place after these four.
    if (items.size() < 4) list.Fail("expected four numbers");
    return {{items[0].AsFloat(), items[1].AsFloat()}, {items[2].AsFloat(), items[3].AsFloat()}};
  }

  SpriteRef Make(const std::string& path, const Fields& fields) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name_ = path.substr(path.rfind('/') + 1);
    sprite->texture_ = TextureOf(fields["texture"].AsText());

    const auto [corner, extent] = Pairs(fields["rect"]);
    const Vec2 offset = fields["offset"].AsVec2(Vec2(0));
    sprite->size_ = fields["size"].AsVec2(extent);
    sprite->pivot_ = fields["pivot"].AsVec2(sprite->size_ / 2.f);
    sprite->visible_ = {offset, offset + extent};
    // The texel under the frame's bottom left corner, which may lie outside the picture's own
    // rectangle. With corner (10, 20), extent (30, 40) and offset (2, 3) it is (8, 63), so the
    // frame's point (2, 3) falls on texel (10, 60), the rectangle's bottom left.
    const Vec2 origin(corner.x - offset.x, corner.y + extent.y + offset.y);
    sprite->whole_ = {sprite->visible_, false, origin};
    sprite->opaque_ = fields["opaque"].AsBool(false);
    if (const Fields fill = fields["fill"]) {
      const float inset = fill["inset"].AsFloat(0);
      // The inset comes off all four sides: 1 on a span from 0 to 10 leaves 1 to 9.
      sprite->fill_ = Sprite::Fill{fill["color"].AsColor(),
                                   {sprite->visible_.min + inset, sprite->visible_.max - inset}};
    }

    for (const Fields& piece : fields["pieces"].Items()) {
      const auto [topLeft, size] = Pairs(piece);
      // The way back from texture to frame: with origin (8, 63), a piece at (10, 20) of size (30,
      // 40) starts at (2, 3).
      const Vec2 min = Vec2(topLeft.x - origin.x, origin.y - topLeft.y - size.y);
      const std::vector<Fields> items = piece.Items();
      Sprite::Piece& made = sprite->pieces_.emplace_back(
          Sprite::Piece{{min, min + size}, items.at(4).AsBool(), origin});
      // Such a piece lies elsewhere in the texture, so the shared origin does not fit it. Its
      // texelOrigin is chosen so that the piece's top left maps to items[5]; with zero texels per
      // column, its whole width reads one column. One such piece is enough to rule out drawing the
      // sprite whole.
      if (items.size() > 5) {
        made.texelsPerColumn = items.at(6).AsFloat();
        made.texelOrigin = items[5].AsVec2() + Vec2(-min.x * made.texelsPerColumn, min.y + size.y);
        sprite->whole_.reset();
      }
    }
    if (sprite->pieces_.empty()) {
      sprite->pieces_.push_back({sprite->visible_, sprite->opaque_, origin});
    }
    // SolidBoxOf takes everything before the first piece that is not opaque, so this has to come
    // first.
    std::ranges::stable_partition(sprite->pieces_, &Sprite::Piece::opaque);
    sprite->solid_ = SolidBoxOf(*sprite);
    return sprite;
  }

  // Wide scenery that is opaque but for its rim is kept in many opaque pieces, and some that are
  // not. The box is the largest that opaque pieces fill: a clear rim at one end or a ragged edge
  // at the bottom must not cost it a stretch of the rest.
  static std::optional<Rect> SolidBoxOf(const Sprite& sprite) {
    if (sprite.opaque_) return sprite.visible_;
    const auto firstMixed = std::ranges::find(sprite.pieces_, false, &Sprite::Piece::opaque);
    const std::span opaque(sprite.pieces_.begin(), firstMixed);
    if (opaque.empty()) return std::nullopt;

    // A grid of the pieces' edges, in which each cell is wholly in one opaque piece or in none.
    std::vector<float> xs, ys;
    for (const Sprite::Piece& piece : opaque) {
      xs.insert(xs.end(), {piece.area.min.x, piece.area.max.x});
      ys.insert(ys.end(), {piece.area.min.y, piece.area.max.y});
    }
    for (std::vector<float>* edges : {&xs, &ys}) {
      std::ranges::sort(*edges);
      edges->erase(std::ranges::unique(*edges).begin(), edges->end());
    }
    // Finds the edge exactly, since each edge asked for was itself put in the list, unrounded.
    const auto indexOf = [](const std::vector<float>& edges, float edge) {
      return std::ranges::lower_bound(edges, edge) - edges.begin();
    };
    const std::size_t columns = xs.size() - 1;
    std::vector<bool> filled(columns * (ys.size() - 1));
    for (const Sprite::Piece& piece : opaque) {
      for (auto row = indexOf(ys, piece.area.min.y); row < indexOf(ys, piece.area.max.y); ++row) {
        for (auto column = indexOf(xs, piece.area.min.x); column < indexOf(xs, piece.area.max.x);
             ++column) {
          filled[row * columns + column] = true;
        }
      }
    }

    // Row by row from the bottom, the filled height above each column's foot, and the largest
    // box that stands on the row's top edge among those heights.
    std::vector<float> heights(columns, 0);
    std::vector<std::size_t> rising;  // Columns of heights that rise, left to right.
    std::optional<Rect> best;
    double bestArea = 0;
    for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
      const float top = ys[row + 1];
      for (std::size_t column = 0; column < columns; ++column) {
        heights[column] = filled[row * columns + column] ? heights[column] + top - ys[row] : 0;
      }
      rising.clear();
      for (std::size_t column = 0; column <= columns; ++column) {
        // An extra column of height zero past the end closes the boxes that are still open.
        const float height = column < columns ? heights[column] : 0;
        // A lower or equal column ends the boxes of those before it. With columns one wide and
        // heights 2, 3, 1, the third closes a box of 1 x 3 and then one of 2 x 2, which reaches
        // left to the last lower column; the end closes 3 x 1, and 2 x 2 wins.
        while (!rising.empty() && heights[rising.back()] >= height) {
          const float tallest = heights[rising.back()];
          rising.pop_back();
          const float left = rising.empty() ? xs.front() : xs[rising.back() + 1];
          const double area = double(xs[column] - left) * tallest;
          // Of equal areas the first found stays, and a box without area is never taken.
          if (area > bestArea) {
            bestArea = area;
            best = Rect{{left, top - tallest}, {xs[column], top}};
          }
        }
        rising.push_back(column);
      }
    }
    return best;
  }

  const TextureRef& TextureOf(const std::string& file) {
    TextureRef& texture = textures_[file];
    // Sprites that name the same file share one texture.
    if (!texture) texture = Texture::FromResource(file);
    return texture;
  }

  std::filesystem::path folder_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::map<std::string, TextureRef> textures_;
};

SpriteRef Sprite::Load(std::string_view path) { return SpriteIndex::Current().Find(path); }

std::vector<SpriteRef> Sprite::LoadAll(std::string_view path) {
  return SpriteIndex::Current().FindAll(path);
}

SpriteRef Sprite::FromField(const Fields& path) {
  const std::string text = path.AsText("");
  if (text.empty()) return nullptr;
  SpriteRef sprite = Load(text);
  if (!sprite) path.Fail("there is no sprite \"" + text + "\"");
  return sprite;
}

SpriteRef Sprite::Create(TextureRef texture, Rect rect, Vec2 pivot) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->size_ = rect.Size();
  sprite->pivot_ = pivot * rect.Size();
  sprite->visible_ = {Vec2(0), rect.Size()};
  // The rectangle is given from the bottom, texels count from the top: in a texture 100 high, a
  // rectangle from (10, 20) has its origin at texel (10, 80).
  sprite->whole_ = {sprite->visible_, false, {rect.min.x, texture->Height() - rect.min.y}};
  sprite->pieces_ = {*sprite->whole_};
  // Moved only now, as the height was still needed above.
  sprite->texture_ = std::move(texture);
  return sprite;
}

SpriteRef Sprite::Create(TextureRef texture) {
  if (!texture) return nullptr;
  const Rect whole{Vec2(0), Vec2(texture->Width(), texture->Height())};
  return Create(std::move(texture), whole);
}

SpriteRef Sprite::Enlarged(TextureRef texture, float enlargement) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>(*Create(std::move(texture)));
  sprite->size_ *= enlargement;
  sprite->pivot_ *= enlargement;
  sprite->visible_ = {Vec2(0), sprite->size_};
  sprite->whole_->area = sprite->visible_;
  // Twice the size means half a texel for each pixel of the frame: in a texture 100 wide, the
  // frame's right edge at 200 still maps to texel 100. The enlargement must not be zero.
  sprite->whole_->texelsPerColumn = sprite->whole_->texelsPerRow = 1 / enlargement;
  sprite->pieces_ = {*sprite->whole_};
  return sprite;
}

const SpriteRef& Sprite::White() {
  static const SpriteRef white = [] {
    Bitmap bitmap(4, 4);
    std::ranges::fill(bitmap.pixels, Pixel{255, 255, 255, 255});
    // Only the middle, so that filtering never reaches the texture's edge.
    auto sprite = std::make_shared<Sprite>(
        *Create(Texture::FromBitmap(std::move(bitmap)), {Vec2(1), Vec2(3)}));
    // Create marks nothing as opaque, so the piece, the sprite and its solid box are set by hand.
    sprite->opaque_ = sprite->pieces_.front().opaque = true;
    sprite->solid_ = sprite->visible_;
    return sprite;
  }();
  return white;
}

}  // namespace kivo
