/*
 * Checks the attributes of a single element against what SVG can read there: path data, point
 * lists and plain measures. CheckShape picks the check by attribute name, whatever the tag, and
 * does not visit children. The checks share a Scanner, which consumes text from the front and
 * skips the space behind each piece, so that what remains starts with something to read or is
 * empty.
 */
#include "pack/svg/shape_checks.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace kivo {
namespace {

// What follows each command of a path: 'n' is a number, 'f' a flag.
const std::map<char, std::string_view> kArguments = {
    {'m', "nn"},   {'l', "nn"},   {'h', "n"},  {'v', "n"},       {'c', "nnnnnn"},
    {'s', "nnnn"}, {'q', "nnnn"}, {'t', "nn"}, {'a', "nnnffnn"}, {'z', ""}};

// Attributes that take one number, with or without a percent sign.
constexpr std::string_view kMeasures[] = {"x",
                                          "y",
                                          "width",
                                          "height",
                                          "rx",
                                          "ry",
                                          "cx",
                                          "cy",
                                          "r",
                                          "x1",
                                          "y1",
                                          "x2",
                                          "y2",
                                          "offset",
                                          "opacity",
                                          "fill-opacity",
                                          "stroke-opacity",
                                          "stroke-width"};

// Takes the text of an attribute apart by the grammar of SVG paths.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) { Drop(0); }

  std::string_view Rest() const { return rest_; }

  // A command and its arguments, which may repeat.
  bool Command() {
    // Needs text to be left, as it looks at the first letter. Large and small letters take the
    // same arguments, so one table serves both.
    const auto command = kArguments.find(static_cast<char>(std::tolower(rest_.front())));
    if (command == kArguments.end()) return false;
    Drop(1);
    return command->second.empty() || Repeated(command->second);
  }

  // One group of arguments or more, up to the next letter.
  bool Repeated(std::string_view arguments) {
    // Ends up telling whether a comma followed the last argument of a group. Another group must
    // then come, so `1,2,` fails.
    bool comma = false;
    do {
      for (const char argument : arguments) {
        // A flag is a single digit and needs no space after it: in `a1 1 0 0110 10` the run 0110
        // is read as 0, 1 and 10.
        if (!(argument == 'f' ? Accept('0') || Accept('1') : Number())) return false;
        comma = Accept(',');
      }
    } while (comma || (!rest_.empty() && !std::isalpha(rest_.front())));
    return true;
  }

  bool Number() {
    // from_chars does not take a leading plus sign.
    const char* start = rest_.data() + rest_.starts_with('+');
    double number = 0;
    const auto [stop, error] = std::from_chars(start, rest_.data() + rest_.size(), number);
    // from_chars also reads words such as `inf` and `nan`, which are no SVG numbers.
    if (error != std::errc() || !std::isfinite(number)) return false;
    Drop(stop - rest_.data());
    return true;
  }

  bool Accept(char letter) {
    if (!rest_.starts_with(letter)) return false;
    Drop(1);
    return true;
  }

 private:
  // And the space that follows.
  void Drop(size_t count) {
    // When only space is left the search finds nothing, and the minimum cuts the result down to
    // the whole rest.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r\n", count), rest_.size()));
  }

  std::string_view rest_;
};

void CheckPathData(const SvgElement& element, std::string_view data) {
  constexpr size_t kQuoted = 40;
  Scanner scanner(data);
  if (!scanner.Rest().starts_with('M') && !scanner.Rest().starts_with('m')) {
    element.Fail("path data starts with M");
  }
  while (!scanner.Rest().empty()) {
    // Kept for the message, because Command eats the text even when it fails halfway.
    const std::string_view command = scanner.Rest().substr(0, kQuoted);
    if (!scanner.Command()) {
      element.Fail("cannot read the path data from '" + std::string(command) + "'");
    }
  }
}

bool ArePoints(std::string_view text) {
  Scanner scanner(text);
  // An empty text fails, as at least one pair is needed, and so does a letter after the last pair.
  return scanner.Repeated("nn") && scanner.Rest().empty();
}

bool IsMeasure(std::string_view text) {
  Scanner scanner(text);
  // `5` and `50%` pass; `10px`, `1 2` and an empty text do not.
  return scanner.Number() && (scanner.Rest().empty() || scanner.Rest() == "%");
}

}  // namespace

void CheckShape(const SvgElement& element) {
  for (const auto& [name, value] : element.attributes) {
    if (name == "d") CheckPathData(element, value);
    if (name == "points" && !ArePoints(value)) element.Fail("'points' takes pairs of numbers");
    if (std::ranges::count(kMeasures, name) > 0 && !IsMeasure(value)) {
      element.Fail("'" + name + "' takes a number, not '" + value + "'");
    }
  }
}

}  // namespace kivo
