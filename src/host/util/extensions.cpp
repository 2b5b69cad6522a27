#include "host/util/extensions.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <stdexcept>

#include "host/util/frame_helper.h"
#include "host/util/text.h"

namespace kivo {
namespace {

template <std::size_t count>
std::array<float, count> ParseNumbers(std::string_view text) {
  std::array<float, count> numbers{};
  if (text.empty()) return numbers;

  std::string_view rest = text;
  for (float& number : numbers) {
    std::string_view part = rest.substr(0, rest.find(';'));
    rest.remove_prefix(std::min(part.size() + 1, rest.size()));
    part = Trimmed(part);
    const auto [end, error] = std::from_chars(part.begin(), part.end(), number);
    if (error != std::errc() || end != part.end()) {
      throw std::invalid_argument(fmt::format("\"{}\" is not {} numbers joined by ;", text, count));
    }
  }
  return numbers;
}

}  // namespace

Vec2 Extensions::String2Vec2(std::string_view text) {
  const auto [x, y] = ParseNumbers<2>(text);
  return {x, y};
}

Vec3 Extensions::String2Vec3(std::string_view text) {
  const auto [x, y, z] = ParseNumbers<3>(text);
  return {x, y, z};
}

Color Extensions::String2Color(std::string_view text) {
  const auto [r, g, b, a] = ParseNumbers<4>(text);
  return {r, g, b, a};
}

std::string Extensions::Vector2ConfigVal(Vec3 vector, unsigned decimals) {
  return fmt::format("{1:.{0}f};{2:.{0}f};{3:.{0}f}", decimals, vector.x, vector.y, vector.z);
}

RoutineHandle Extensions::StartRoutine(Routine routine) {
  return FrameHelper::StartRoutine(std::move(routine));
}

}  // namespace kivo
