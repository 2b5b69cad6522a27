#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kivo {

// The text with A to Z in lower case.
inline std::string LowerCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return text;
}

// The text without the blanks at its ends.
inline std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The parts between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

// The whole text as a number; anything else throws an error that quotes it.
int IntOf(std::string_view text);
float FloatOf(std::string_view text);
// The same, but nothing for a text that is no whole number.
std::optional<int> TryIntOf(std::string_view text);

}  // namespace kivo
