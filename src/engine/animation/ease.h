#pragma once

#include <optional>
#include <string_view>

namespace kivo {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InCubic,
  OutCubic,
  InSine,
  OutSine,
  InOutSine,
  OutBack,
  OutBounce,
};

// How far along a motion is when `time` (0 to 1) of it has passed; exactly 0 and 1 at the ends.
float Eased(Ease ease, float time);

// The easing that content calls `name` ("outQuad"), if there is one.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace kivo
