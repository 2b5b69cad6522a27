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
    folder_ = Resources::Folder();
  }

  const SpriteRef& SpriteOf(const std::string& path, Entry& entry) {
    if (!entry.sprite) entry.sprite = Make(path, entry.fields);
    return entry.sprite;
  }

  // The first four numbers of a list, as two points.
  static std::pair<Vec2, Vec2> Pairs(const Fields& list) {
    const std::vector<Fields> items = list.Items();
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
    const Vec2 origin(corner.x - offset.x, corner.y + extent.y + offset.y);
    sprite->whole_ = {sprite->visible_, false, origin};
    sprite->opaque_ = fields["opaque"].AsBool(false);
    if (const Fields fill = fields["fill"]) {
      const float inset = fill["inset"].AsFloat(0);
      sprite->fill_ = Sprite::Fill{fill["color"].AsColor(),
                                   {sprite->visible_.min + inset, sprite->visible_.max - inset}};
    }

    for (const Fields& piece : fields["pieces"].Items()) {
      const auto [topLeft, size] = Pairs(piece);
      const Vec2 min = Vec2(topLeft.x - origin.x, origin.y - topLeft.y - size.y);
      const std::vector<Fields> items = piece.Items();
      Sprite::Piece& made = sprite->pieces_.emplace_back(
          Sprite::Piece{{min, min + size}, items.at(4).AsBool(), origin});
      if (items.size() > 5) {
        made.texelsPerColumn = items.at(6).AsFloat();
        made.texelOrigin = items[5].AsVec2() + Vec2(-min.x * made.texelsPerColumn, min.y + size.y);
        sprite->whole_.reset();
      }
    }
    if (sprite->pieces_.empty()) {
      sprite->pieces_.push_back({sprite->visible_, sprite->opaque_, origin});
    }
    std::ranges::stable_partition(sprite->pieces_, &Sprite::Piece::opaque);
    sprite->solid_ = SolidBoxOf(*sprite);
    return sprite;
  }

  // Wide scenery that is opaque but for its rim is kept in many opaque pieces, and some that are
  // not. The box is the bounds of the opaque ones, cut clear of each other piece so that it loses
  // the least.
  static std::optional<Rect> SolidBoxOf(const Sprite& sprite) {
    if (sprite.opaque_) return sprite.visible_;
    const auto areaOf = [](const Rect& box) {
      return HasArea(box) ? double(box.Size().x) * box.Size().y : 0.0;
    };
    const auto firstMixed = std::ranges::find(sprite.pieces_, false, &Sprite::Piece::opaque);
    const std::span opaque(sprite.pieces_.begin(), firstMixed);
    if (opaque.empty()) return std::nullopt;
    Rect box = opaque.front().area;
    for (const Sprite::Piece& piece : opaque) {
      box = {glm::min(box.min, piece.area.min), glm::max(box.max, piece.area.max)};
    }
    for (const Sprite::Piece& mixed : std::span(firstMixed, sprite.pieces_.end())) {
      const Rect& cut = mixed.area;
      if (!HasArea(Intersection(box, cut))) continue;
      const std::array<Rect, 4> choices{
          Rect{box.min, {cut.min.x, box.max.y}}, Rect{{cut.max.x, box.min.y}, box.max},
          Rect{box.min, {box.max.x, cut.min.y}}, Rect{{box.min.x, cut.max.y}, box.max}};
      box = *std::ranges::max_element(choices, {}, areaOf);
    }
    // Pieces never overlap, so the opaque ones fill the box when their areas within it add up.
    double filled = 0;
    for (const Sprite::Piece& piece : opaque) filled += areaOf(Intersection(piece.area, box));
    if (areaOf(box) == 0 || filled < areaOf(box) - 0.5) return std::nullopt;
    return box;
  }

  const TextureRef& TextureOf(const std::string& file) {
    TextureRef& texture = textures_[file];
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
  sprite->whole_ = {sprite->visible_, false, {rect.min.x, texture->Height() - rect.min.y}};
  sprite->pieces_ = {*sprite->whole_};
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
    sprite->opaque_ = sprite->pieces_.front().opaque = true;
    sprite->solid_ = sprite->visible_;
    return sprite;
  }();
  return white;
}

}  // namespace kivo
