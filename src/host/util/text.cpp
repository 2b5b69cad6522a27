/*
 * Splits texts and turns them into numbers. The throwing and the optional readers share
 * TryNumberOf, so they accept exactly the same texts.
 */
#include "host/util/text.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace kivo {
namespace {

template <class Number>
std::optional<Number> TryNumberOf(std::string_view text) {
  const std::string_view digits = Trimmed(text);
  Number number{};
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
  // Requires the number to reach the end: "12px" stops at the p and gives nothing, as do an empty
  // text and a value too large for the type.
  if (error != std::errc() || end != digits.end()) return {};
  return number;
}

template <class Number>
Number NumberOf(std::string_view text) {
  if (const auto number = TryNumberOf<Number>(text)) return *number;
  throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
}

}  // namespace

// "a;;b" gives "a", "" and "b"; an empty text gives one empty part, so the result is never empty.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  parts.push_back(text);
  return parts;
}

int IntOf(std::string_view text) { return NumberOf<int>(text); }

float FloatOf(std::string_view text) { return NumberOf<float>(text); }

std::optional<int> TryIntOf(std::string_view text) { return TryNumberOf<int>(text); }

}  // namespace kivo
