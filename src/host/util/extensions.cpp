/*
 * Converts between the tables' number texts and vectors or colours, and passes delayed actions and
 * routines on to FrameHelper. The three readers share ParseNumbers and differ only in how many
 * numbers they ask for.
 */
#include "host/util/extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "host/util/frame_helper.h"
#include "host/util/text.h"

namespace kivo {
namespace {

template <std::size_t count>
std::array<float, count> ParseNumbers(std::string_view text) {
  // Starts as zeros, which is what an empty text returns.
  std::array<float, count> numbers{};
  if (text.empty()) return numbers;

  const std::vector<std::string_view> parts = SplitAt(text, ';');
  // Counts parts only: "1;;3" passes for three numbers, and FloatOf then throws on the empty
  // middle part.
  if (parts.size() < count) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {} numbers joined by ;", text, count));
  }
  std::transform(parts.begin(), parts.begin() + count, numbers.begin(), FloatOf);
  return numbers;
}

Routine InvokeAfter(float seconds) {
  co_await WaitSeconds(seconds);
  FrameHelper::Instance().InvokeHandle();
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

// Argument 0 is the number of decimals, which fills the precision of all three numbers.
std::string Extensions::Vector2ConfigVal(Vec3 vector, unsigned decimals) {
  return fmt::format("{1:.{0}f};{2:.{0}f};{3:.{0}f}", decimals, vector.x, vector.y, vector.z);
}

void Extensions::Invoke(Delegate<void()> action, float seconds) {
  // Stored before the routine starts, because InvokeAfter carries only the delay and runs whatever
  // the handler holds when the wait ends.
  FrameHelper::Instance().InvokeHandler = std::move(action);
  FrameHelper::StartRoutine(InvokeAfter(seconds));
}

RoutineHandle Extensions::StartRoutine(Routine routine) {
  return FrameHelper::StartRoutine(std::move(routine));
}

}  // namespace kivo
