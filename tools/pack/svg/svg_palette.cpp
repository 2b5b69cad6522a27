/*
 * Turns colour names and tints into hex strings, singly or throughout a style text. A lookup
 * follows definitions from name to name down to a hex literal, then applies the tints on the way
 * back. What it can't resolve yields nothing, and style text keeps such values as written.
 */
#include "pack/svg/svg_palette.h"

#include <fmt/format.h>

#include <cmath>

#include "pack/common/text.h"
#include "pack/svg/vocabulary.h"

namespace kivo {
namespace {

// Ends circular definitions such as a = b, b = a. A tint uses up a step as well.
constexpr int kMaxAliases = 8;

// Darker tints also gain depth of colour; plain grey mixed in would make them muddy.
double Tint(double channel, int steps) {
  if (steps >= 0) return 1 - (1 - channel) * std::pow(0.8, steps);
  return std::pow(channel, 1 - 0.3 * steps) * (1 + 0.06 * steps);
}

std::optional<std::string> Tinted(const std::string& hex, int steps) {
  const bool is_hex =
      hex.starts_with('#') && hex.find_first_not_of("0123456789abcdefABCDEF", 1) == hex.npos;
  if (!is_hex || (hex.size() != 4 && hex.size() != 7)) return std::nullopt;
  // One digit per channel for "#f00", two for "#ff0000". Two steps up, either becomes "#ff5c5c": 1
  // - 0.8 * 0.8 = 0.36, and 255 * 0.36 rounds to 92, or 5c.
  const size_t digits = hex.size() / 3;
  std::string tinted = "#";
  for (size_t at = 1; at < hex.size(); at += digits) {
    const double channel =
        std::stoi(hex.substr(at, digits), nullptr, 16) / (digits == 1 ? 15. : 255.);
    tinted += fmt::format("{:02x}", std::lround(255 * Tint(channel, steps)));
  }
  return tinted;
}

}  // namespace

void SvgPalette::FillFrom(const SvgPalette& other) {
  colours_.insert(other.colours_.begin(), other.colours_.end());
}

std::optional<std::string> SvgPalette::Resolve(const std::string& colour) const {
  return Resolve(colour, 0);
}

std::optional<std::string> SvgPalette::Resolve(const std::string& colour, int depth) const {
  if (depth > kMaxAliases) return std::nullopt;
  const auto resolved = [&](const std::string& base) {
    // A literal may carry a tint of its own, as in "#336699-1"; a bare one resolves to nothing and
    // stands as it is.
    return base.starts_with('#') ? Resolve(base, depth + 1).value_or(base)
                                 : Resolve(base, depth + 1);
  };
  // Whole names go first, so a defined "sky-2" beats the tint of "sky".
  if (const auto named = colours_.find(colour); named != colours_.end()) {
    return resolved(named->second);
  }
  const size_t sign = colour.find_last_of("+-");
  // With a single digit after the sign, steps stay within -9 to 9, which keeps the last factor in
  // Tint positive (0.46 at -9).
  if (sign == colour.npos || sign + 2 != colour.size()) return std::nullopt;
  const std::optional<double> steps = ToNumber(colour.substr(sign));
  const std::optional<std::string> base = resolved(colour.substr(0, sign));
  return steps && base ? Tinted(*base, static_cast<int>(*steps)) : std::nullopt;
}

std::string SvgPalette::ResolveStyle(const std::string& style) const {
  std::string result;
  for (size_t start = 0; start < style.size();) {
    const size_t end = std::min(style.find_first_of("{;}", start), style.size());
    const std::string declaration = style.substr(start, end - start);
    const std::vector<std::string> words = Words(declaration, ": \t\r\n");
    // "fill: rose" is two words and gets looked up; "fill: rose !important" is three and is copied
    // unchanged.
    const auto colour =
        words.size() == 2 && IsColourAttribute(words[0]) ? Resolve(words[1]) : std::nullopt;
    result += (colour ? words[0] + ":" + *colour : declaration) + style.substr(end, 1);
    start = end + 1;
  }
  return result;
}

}  // namespace kivo
