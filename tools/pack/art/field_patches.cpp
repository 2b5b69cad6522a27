/*
 * Merges authored values into the JSON fields of nodes and notes in `origins`, by JSON pointer,
 * where the keys were written. ApplyFieldPatches first applies the `with` attributes and then the
 * `nodes:` maps from the innermost owner outwards, so a later patch overrides an earlier one.
 * FieldPatcher handles one node at a time, and EngineColour and FullPath convert the text it
 * meets.
 */
#include "pack/art/field_patches.h"

#include <cmath>
#include <set>

namespace kivo {
namespace {

using Pointer = ArtJson::json_pointer;

// Every other key is the name of a component.
const std::set<std::string> kNodeKeys = {"position", "rotation", "scale", "active", "tag", "layer"};

class FieldPatcher {
 public:
  FieldPatcher(ArtNode& node, const std::string& base, const SvgPalette& palette)
      : node_(node), base_(base), palette_(palette) {}

  void Apply(const Yaml& patch) {
    for (const auto& [key, where, value] : patch.Entries()) {
      const bool is_component = !kNodeKeys.contains(key);
      // "layer" is written to "/layer", but "sprite" to "/components/sprite".
      const Pointer at = is_component ? Pointer("/components") / key : Pointer() / key;
      // For a component, false means removal; for a key of the node itself, such as `active`, it
      // is an ordinary value.
      if (is_component && value.IsBool() && !value.Bool()) {
        if (node_.Component(key)) node_.fields["components"].erase(key);
        continue;
      }
      if (is_component && !value.IsMap() && !value.IsNull()) {
        value.Fail("the component '" + key + "' takes keys and values, or false");
      }
      node_.origins[at.to_string()] = where;
      Merge(value, at, false, node_.fields[at]);
    }
  }

 private:
  // Maps are merged key by key; anything else replaces what was there.
  void Merge(const Yaml& value, const Pointer& at, bool is_colour, ArtJson& target) {
    if (value.IsScalar()) {
      target = Scalar(value, is_colour);
    } else if (value.IsList()) {
      target = ArtJson::array();
      for (const Yaml& item : value.Items()) {
        // The size before the item is added is the item's index, so the pointer has to be built
        // first.
        const Pointer inner = at / target.size();
        Merge(item, inner, is_colour, target.emplace_back());
      }
    } else {
      if (!target.is_object()) target = ArtJson::object();
      for (const auto& [key, where, inner] : value.Entries()) {
        node_.origins[(at / key).to_string()] = where;
        // Once below a `color` key, all text counts as a colour, also in nested lists and maps.
        Merge(inner, at / key, is_colour || key == "color", target[key]);
      }
    }
  }

  ArtJson Scalar(const Yaml& value, bool is_colour) const {
    if (value.IsBool()) return value.Bool();
    if (value.IsNumber()) {
      const double number = value.Number();
      // 2.0 is written as 2, while 2.5 stays as it is. The limit keeps the cast well within the
      // range of int64_t.
      const bool is_whole = number == std::floor(number) && std::abs(number) < 1e15;
      return is_whole ? ArtJson(static_cast<int64_t>(number)) : ArtJson(number);
    }
    return is_colour ? EngineColour(value.Text(), palette_) : FullPath(value.Text(), base_);
  }

  ArtNode& node_;
  // Held by reference, so a patcher must not outlive the strings and palette it was given; both
  // callers use it up within one statement.
  const std::string& base_;
  const SvgPalette& palette_;
};

// Inner files first, so that the file that includes them has the last word.
void ApplyFilePatches(ArtNode& owner, const SvgPalette& palette) {
  for (ArtNode& child : owner.children) ApplyFilePatches(child, palette);
  for (const auto& [nodes, base] : owner.patches) {
    for (const auto& [path, where, patch] : nodes.Entries()) {
      ArtNode* node = owner.Find(path);
      if (!node) throw ContentError(where, "the drawing has no node '" + path + "'");
      FieldPatcher(*node, base, palette).Apply(patch);
    }
  }
}

}  // namespace

void ApplyFieldPatches(Artwork& artwork) {
  artwork.root.Walk([&](ArtNode& node) {
    if (!node.marks.Has("with")) return;
    // The braces turn the attribute into a YAML flow map: "sprite: {color: red}" is parsed as
    // "{sprite: {color: red}}".
    FieldPatcher(node, node.base, artwork.palette)
        .Apply(Yaml::Parse("{" + node.marks.Get("with") + "}", node.marks.where));
  });
  ApplyFilePatches(artwork.root, artwork.palette);
}

std::string FullPath(const std::string& path, const std::string& base) {
  // Only the dot is dropped: "./pin" with the base "ui/map/Map" gives "ui/map/Map/pin".
  return path.starts_with("./") ? base + path.substr(1) : path;
}

std::string EngineColour(const std::string& colour, const SvgPalette& palette) {
  if (colour == "white") return "#ffffff";
  if (colour == "black") return "#000000";
  const std::string plain = palette.Resolve(colour).value_or(colour);
  // Up to five characters means one digit per channel: "#f80" becomes "#ff8800" and "#f80c"
  // becomes "#ff8800cc". Longer colours and unknown names pass unchanged.
  if (!plain.starts_with('#') || plain.size() > 5) return plain;
  std::string doubled = "#";
  for (const char digit : plain.substr(1)) doubled.append(2, digit);
  return doubled;
}

}  // namespace kivo
