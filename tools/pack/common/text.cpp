/*
 * Parses numbers and splits or joins strings, without regard to the locale.
 */
#include "pack/common/text.h"

#include <charconv>
#include <cmath>

namespace kivo {

std::optional<double> ToNumber(std::string_view text) {
  // from_chars takes no leading plus sign.
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Rejects empty text, trailing characters as in "12px", and the "inf" and "nan" that from_chars
  // accepts.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::vector<std::string> Words(std::string_view text, std::string_view separators) {
  std::vector<std::string> words;
  for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
    const size_t end = text.find_first_of(separators, start);
    words.emplace_back(text.substr(start, end - start));
    // After the last word `end` is npos; the search from there finds nothing and ends the loop.
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

std::string JoinPath(std::string_view parent, std::string_view child) {
  std::string path(parent);
  if (!parent.empty() && !child.empty()) path += '/';
  return path.append(child);
}

}  // namespace kivo
