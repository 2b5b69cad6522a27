/*
 * Turns a name in a script into a target, and a target into a pixel where a finger really meets
 * it. FindTarget asks the vocabulary's finders in turn; PixelToTouch then probes the visible part
 * of the target's area from the middle outwards. Failures are thrown with the target's name in
 * them.
 */
#include "drive/target.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "drive/hand.h"
#include "drive/vocabulary.h"

namespace kivo {
namespace {

// Points all over a box, nearest its centre first.
std::vector<Vec2> SpreadOver(const Rect& box) {
  constexpr int kReach = 20;
  // 41 cells each way: a box 410 wide gives steps of 10, and the outermost points lie 5 inside its
  // border.
  const Vec2 pitch = box.Size() / (2.f * kReach + 1);
  std::vector<Vec2> points;
  for (int y = -kReach; y <= kReach; ++y) {
    for (int x = -kReach; x <= kReach; ++x) points.push_back(box.Centre() + pitch * Vec2(x, y));
  }
  std::ranges::stable_sort(points, {}, [&](Vec2 p) { return glm::distance(p, box.Centre()); });
  return points;
}

}  // namespace

Node& Target::GetNode() const { throw ScriptError(fmt::format("{} is not a node", name)); }

Vec2 Target::PixelToTouch() const { return PixelToTouchWithin(ScreenRect()); }

Vec2 Target::PixelToTouchWithin(const Rect& window) const {
  if (const auto why = WhyHidden()) throw ScriptError(fmt::format("{} {}", name, *why));
  const Rect area = Area();
  const Rect shown{glm::max(area.min, window.min), glm::min(area.max, window.max)};
  // Negative means that the area and the window do not overlap; a size of zero is still probed.
  if (shown.Size().x < 0 || shown.Size().y < 0) {
    throw ScriptError(fmt::format("{} is off the screen, at {:.0f},{:.0f}", name, area.Centre().x,
                                  area.Centre().y));
  }
  for (const Vec2 pixel : SpreadOver(shown)) {
    if (IsTouchedAt(pixel)) return pixel;
  }
  throw ScriptError(fmt::format("{} cannot be touched: a finger on its middle meets {}", name,
                                DescribeTouchAt(shown.Centre())));
}

std::unique_ptr<Target> FindTarget(const std::string& name, Stage& stage) {
  for (const TargetFinder find : Vocabulary::Instance().targets) {
    if (std::unique_ptr<Target> target = find(name, stage)) {
      // Set only once a finder has succeeded, so finders cannot rely on it; the error messages
      // above need it.
      target->name = name;
      return target;
    }
  }
  throw MissingTarget(fmt::format("there is no {}", name));
}

std::unique_ptr<Target> TakeTarget(Words& words, Stage& stage) {
  return FindTarget(words.Take("the target"), stage);
}

}  // namespace kivo
