/*
 * Splits a script line into words and hands them out through a cursor that moves only forward. The
 * readers build on Take and Accept, so a missing or unfit word ends in a ScriptError that names
 * what was wanted. FinalOption is the exception: it works from the far end and shortens the list,
 * and so must run before whatever reads up to the end.
 */
#include "drive/words.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/screen.h"

namespace kivo {

Words::Words(std::string_view line) {
  constexpr std::string_view kBlanks = " \t\r";
  for (size_t start = line.find_first_not_of(kBlanks); start != line.npos;) {
    const bool quoted = line[start] == '"';
    // The ++start steps over the opening quote, so the word holds neither quote; the search for
    // the next word then starts behind the closing one.
    const size_t end = quoted ? line.find('"', ++start) : line.find_first_of(kBlanks, start);
    if (quoted && end == line.npos) throw ScriptError("a quote is not closed");
    const std::string_view word = line.substr(start, end - start);
    // A colour such as #ff0000 is a word, unless it opens the line.
    if (!quoted && (word == "#" || (words_.empty() && word.starts_with('#')))) break;
    words_.emplace_back(word);
    start = line.find_first_not_of(kBlanks, quoted ? end + 1 : end);
  }
}

std::string Words::Take(std::string_view what) {
  if (AtEnd()) throw ScriptError(fmt::format("{} is missing", what));
  return words_[next_++];
}

float Words::TakeNumber(std::string_view what) { return ParseNumber(Take(what), what); }

bool Words::Accept(std::string_view word) {
  // A mismatch leaves the cursor where it was, which is what lets callers try an optional word.
  if (AtEnd() || words_[next_] != word) return false;
  ++next_;
  return true;
}

void Words::Require(std::string_view word) {
  if (!Accept(word)) throw ScriptError(fmt::format("\"{}\" is missing", word));
}

float Words::Option(std::string_view keyword, float fallback) {
  return Accept(keyword) ? TakeNumber(fmt::format("the number after \"{}\"", keyword)) : fallback;
}

float Words::FinalOption(std::string_view keyword, float fallback) {
  // Only unread words count, so a keyword already taken cannot match. Adding 2 to next_ instead of
  // subtracting from the size avoids wrapping below zero on a short line.
  if (words_.size() < next_ + 2 || words_[words_.size() - 2] != keyword) return fallback;
  const float value = ParseNumber(words_.back(), fmt::format("what follows \"{}\"", keyword));
  words_.resize(words_.size() - 2);
  return value;
}

Vec2 Words::TakePixels(std::string_view what) { return ParsePixels(Take(what), what); }

void Words::RequireEnd() const {
  if (!AtEnd()) throw ScriptError(fmt::format("\"{}\" is not understood here", words_[next_]));
}

float ParseNumber(std::string_view text, std::string_view what) {
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The first test catches text that does not start with a number, the second one that goes on
  // after it, such as "12px".
  if (error != std::errc() || stop != end) {
    throw ScriptError(fmt::format("{} must be a number, not \"{}\"", what, text));
  }
  return value;
}

Vec2 ParsePixels(std::string_view text, std::string_view what) {
  const size_t comma = text.find(',');
  if (comma == text.npos) throw ScriptError(fmt::format("{} must be X,Y, not \"{}\"", what, text));
  // On a screen 1920 wide, "50%,20" gives 960,20. Only the first comma splits, so in "1,2,3" the
  // second part is "2,3" and fails as a number.
  const auto along = [&](std::string_view number, int whole) {
    if (!number.ends_with('%')) return ParseNumber(number, what);
    return ParseNumber(number.substr(0, number.size() - 1), what) * whole / 100;
  };
  return {along(text.substr(0, comma), Screen::Width()),
          along(text.substr(comma + 1), Screen::Height())};
}

}  // namespace kivo
