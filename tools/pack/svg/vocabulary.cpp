/*
 * Decides which tags and attributes are accepted, by case-sensitive lookup of whole words in fixed
 * lists. The predicates build on one another: a colour attribute is also a style attribute, and
 * both style and mark attributes are known ones, so a word needs to stand in its narrowest list
 * only. The reader rejects what is unknown here, and the palette asks which declarations hold
 * colours.
 */
#include "pack/svg/vocabulary.h"

#include <set>
#include <string>

#include "pack/common/text.h"

namespace kivo {
namespace {

class WordSet {
 public:
  explicit WordSet(std::string_view list) {
    for (std::string& word : Words(list)) words_.insert(std::move(word));
  }
  bool Has(std::string_view word) const { return words_.contains(word); }

 private:
  // `std::less<>` lets Has search with a string_view without building a string first.
  std::set<std::string, std::less<>> words_;
};

const WordSet kPlainTags(
    "svg g use path rect circle ellipse line polyline polygon text tspan stop defs style palette");
const WordSet kDefinitionTags(
    "linearGradient radialGradient pattern clipPath mask filter marker symbol");

const WordSet kNodeAttributes(
    "node export pivot hit active z tag layer rotation scale as sprite with kind box anchor");
const WordSet kGroupAttributes("at order sortingLayer masking include into");
// A word added here also becomes a style attribute, and SvgPalette::ResolveStyle starts to rewrite
// its values.
const WordSet kColourAttributes("fill stroke stop-color flood-color color");
// Adjacent literals join without a gap, so each line but the last ends in a space. Without it
// "stroke-linejoin" and "stroke-dasharray" would merge into one word.
const WordSet kStyleAttributes(
    "opacity fill-opacity fill-rule stroke-width stroke-opacity stroke-linecap stroke-linejoin "
    "stroke-dasharray stroke-dashoffset stroke-miterlimit stop-opacity flood-opacity paint-order "
    "clip-path clip-rule mask filter display visibility overflow font-family font-size font-weight "
    "font-style text-anchor letter-spacing marker-start marker-mid marker-end shape-rendering");
const WordSet kGeometryAttributes(
    "id class style href transform d points x y width height rx ry cx cy r x1 y1 x2 y2 fx fy dx dy "
    "rotate offset viewBox preserveAspectRatio gradientUnits gradientTransform spreadMethod "
    "patternUnits patternContentUnits patternTransform clipPathUnits maskUnits maskContentUnits "
    "filterUnits primitiveUnits markerWidth markerHeight markerUnits refX refY orient");

}  // namespace

bool IsKnownTag(std::string_view tag) {
  // Filter primitives such as feGaussianBlur pass by their prefix alone, and the reader takes
  // their attributes unchecked too.
  return kPlainTags.Has(tag) || IsDefinitionTag(tag) || tag.starts_with("fe");
}

bool IsDefinitionTag(std::string_view tag) { return kDefinitionTags.Has(tag); }

bool IsKnownAttribute(std::string_view name) {
  // "x" is found in the geometry list itself, "fill" only by way of the style and colour checks.
  return kGeometryAttributes.Has(name) || IsStyleAttribute(name) || IsMarkAttribute(name);
}

bool IsNodeAttribute(std::string_view name) { return kNodeAttributes.Has(name); }

bool IsMarkAttribute(std::string_view name) {
  return IsNodeAttribute(name) || kGroupAttributes.Has(name);
}

bool IsStyleAttribute(std::string_view name) {
  return kStyleAttributes.Has(name) || IsColourAttribute(name);
}

bool IsColourAttribute(std::string_view name) { return kColourAttributes.Has(name); }

}  // namespace kivo
