/*
 * Gives access to the attributes of an SVG element, reads numbers and transforms from them, and
 * writes the tree back as markup. An element with an empty tag is a piece of text, which Markup
 * escapes and InnerText gathers. Transform and OpeningTag must agree on how `at` and `transform`
 * combine, since one computes the position and the other writes it down. Walk and Read visit the
 * tree in document order, parents first.
 */
#include "pack/svg/svg_element.h"

#include <charconv>
#include <optional>

#include "pack/common/text.h"
#include "pack/svg/vocabulary.h"

namespace kivo {
namespace {

// Numbers may run together as in path data: "10-5.5.5".
std::optional<std::vector<double>> ParseNumbers(std::string_view text) {
  std::vector<double> numbers;
  for (const std::string& word : Words(text)) {
    const char* end = word.data() + word.size();
    for (const char* at = word.data(); at != end;) {
      // Reading stops where a number cannot go on, and the next begins there: first 10, then -5.5,
      // then .5. An empty text gives an empty list and not a failure.
      const auto [next, error] = std::from_chars(at, end, numbers.emplace_back());
      if (error != std::errc()) return std::nullopt;
      at = next;
    }
  }
  return numbers;
}

std::optional<SvgTransform> TransformStep(std::string_view name, const std::vector<double>& n) {
  const size_t count = n.size();
  // Sine over cosine, the tangent that a skew needs; 45 degrees give 1. It is a function so that
  // n[0] is read only after the count is checked.
  const auto slope = [&] { return SvgTransform::Turn(n[0]).x.y / SvgTransform::Turn(n[0]).x.x; };
  if (name == "translate" && count == 1) return SvgTransform::Shift({n[0], 0});
  if (name == "translate" && count == 2) return SvgTransform::Shift({n[0], n[1]});
  // With one number first and last are the same, so scale(2) stretches both axes by 2.
  if (name == "scale" && (count == 1 || count == 2)) return SvgTransform::Scale({n[0], n.back()});
  if (name == "rotate" && count == 1) return SvgTransform::Turn(n[0]);
  if (name == "rotate" && count == 3) return SvgTransform::Turn(n[0]).About({n[1], n[2]});
  if (name == "skewX" && count == 1) return SvgTransform{.y = {slope(), 1}};
  if (name == "skewY" && count == 1) return SvgTransform{.x = {1, slope()}};
  if (name == "matrix" && count == 6) return SvgTransform{{n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]}};
  return std::nullopt;
}

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '&' || c == '<' || c == '"') {
      // Writes the character's number, so & becomes reference 38 and no table of names is needed.
      escaped += "&#" + std::to_string(c) + ";";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace

std::string SvgElement::Get(std::string_view name, std::string_view fallback) const {
  const auto found = attributes.find(name);
  return found == attributes.end() ? std::string(fallback) : found->second;
}

std::string SvgElement::Take(const std::string& name) {
  // Get answers a copy, which stays valid when the attribute is erased.
  std::string value = Get(name);
  attributes.erase(name);
  return value;
}

std::vector<double> SvgElement::Numbers(std::string_view name, size_t count) const {
  const auto numbers = ParseNumbers(Get(name));
  // A `count` of 0 allows any amount of numbers, but not none.
  if (!numbers || numbers->empty() || (count > 0 && numbers->size() != count)) {
    const std::string wanted = count == 1 ? "a number" : std::to_string(count) + " numbers";
    Fail("'" + std::string(name) + "' takes " + (count > 0 ? wanted : "numbers") + ", not '" +
         Get(name) + "'");
  }
  return *numbers;
}

SvgTransform SvgElement::Transform() const {
  SvgTransform whole;
  if (Has("at")) {
    const std::vector<double> at = Numbers("at", 2);
    // The position comes first, as in the markup, so it is not scaled or turned by the element's
    // own transform.
    whole.origin = {at[0], at[1]};
  }
  for (const std::string& call : Words(Get("transform"), ")")) {
    // Skips the space that may follow the last bracket.
    if (Words(call).empty()) continue;
    const size_t open = call.find('(');
    const std::vector<std::string> name = Words(call.substr(0, open));
    // Without an opening bracket `open` + 1 wraps to 0 and the whole call is read as numbers. No
    // such text passes both this and the name check below.
    const auto numbers = ParseNumbers(call.substr(open + 1));
    const auto step = numbers && name.size() == 1 ? TransformStep(name[0], *numbers) : std::nullopt;
    if (!step) Fail("cannot read the transform '" + Get("transform") + "'");
    // Multiplying on the right lets the last step act on a point first: translate(10 0) scale(2)
    // takes x = 1 to 12.
    whole = whole * *step;
  }
  return whole;
}

std::string SvgElement::InnerText() const {
  std::string all;
  Read([&](const SvgElement& element) { all += element.text; });
  return all;
}

std::string SvgElement::OpeningTag() const {
  std::string markup = "<" + tag;
  const auto add = [&](const std::string& name, const std::string& value) {
    if (!value.empty()) markup += " " + name + "=\"" + Escaped(value) + "\"";
  };
  std::string style;
  for (const auto& [name, value] : attributes) {
    if (name == "transform" || name == "style") continue;
    // Marks are for the packer and stay out of the markup, but filter primitives, whose tags start
    // with `fe`, keep all such names.
    if (IsMarkAttribute(name) && !tag.starts_with("fe")) continue;
    // In plain SVG a class would beat the attribute, which is never what its author means.
    if (Has("class") && IsStyleAttribute(name)) {
      style += name + ":" + value + ";";
    } else {
      add(name, value);
    }
  }
  // The element's own `style` follows the collected attributes, so it wins where both set a
  // property.
  add("style", style + Get("style"));
  // at="10 20" with transform="scale(2)" is written as translate(10 20)scale(2).
  add("transform", (Has("at") ? "translate(" + Get("at") + ")" : "") + Get("transform"));
  return markup + ">";
}

std::string SvgElement::Markup() const {
  if (tag.empty()) return Escaped(text);
  // The tag name stands right behind the first bracket, where PreambleFor counts on it to insert
  // an id.
  std::string markup = OpeningTag();
  for (const SvgElement& child : children) markup += child.Markup();
  return markup + "</" + tag + ">";
}

void SvgElement::Walk(const std::function<void(SvgElement&)>& visit) {
  // The visitor may replace the children of the element it is given, as ExpandMarkedUses and
  // Include do, because the loop starts only afterwards. It must not add to or remove from the
  // list that holds the element itself.
  visit(*this);
  for (SvgElement& child : children) child.Walk(visit);
}

void SvgElement::Read(const std::function<void(const SvgElement&)>& visit) const {
  visit(*this);
  for (const SvgElement& child : children) child.Read(visit);
}

}  // namespace kivo
