#include "drive/touch_area.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kivo {

TurnedBox NarrowestBox(std::vector<Vec2> points) {
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vec2> hull;
  for (int pass = 0; pass < 2; ++pass) {
    const size_t start = hull.size();
    for (const Vec2 point : points) {
      while (hull.size() >= start + 2 &&
             Cross(hull.back() - hull.end()[-2], point - hull.end()[-2]) <= 0)
        hull.pop_back();
      hull.push_back(point);
    }
    hull.pop_back();
    std::ranges::reverse(points);
  }
  std::optional<TurnedBox> best;
  for (size_t i = 0; i < hull.size(); ++i) {
    const Vec2 edge = hull[(i + 1) % hull.size()] - hull[i];
    if (glm::length(edge) == 0) continue;
    TurnedBox box{.origin = hull[i], .along = glm::normalize(edge)};
    for (const Vec2 point : hull) {
      const Vec2 measured{glm::dot(point - box.origin, box.along),
                          glm::dot(point - box.origin, box.Across())};
      box.low = glm::min(box.low, measured);
      box.high = glm::max(box.high, measured);
    }
    const auto narrow = [](const TurnedBox& each) {
      return std::min(each.Size().x, each.Size().y);
    };
    if (!best || narrow(box) < narrow(*best)) best = box;
  }
  return best.value_or(TurnedBox{});
}

float LargestOpenSquare(const TurnedBox& box, float pitch, float enough,
                        const std::function<bool(Vec2)>& open) {
  // The points stand in the middles of cells that tile the box; a box a little short of a whole
  // number of cells still has that number, so that one exactly as large as enough is enough.
  constexpr float kGive = 0.2f;
  const Vec2 size = box.Size();
  const int columns = static_cast<int>(size.x / pitch + kGive);
  const int rows = static_cast<int>(size.y / pitch + kGive);
  const Vec2 first = box.low + (size - pitch * Vec2(columns, rows)) / 2.f + pitch / 2;
  const int wanted = static_cast<int>(std::ceil(enough / pitch));
  // For each column, the side in cells of the largest open square whose corner is there, in the
  // row before and in this one. Column 0 stands left of the box, and is never open.
  std::vector<int> before(columns + 1, 0), row(columns + 1, 0);
  int best = 0;
  for (int y = 0; y < rows; ++y) {
    for (int x = 1; x <= columns; ++x) {
      const bool isOpen = open(box.PointAt(first + pitch * Vec2(x - 1, y)));
      row[x] = isOpen ? 1 + std::min({row[x - 1], before[x], before[x - 1]}) : 0;
      best = std::max(best, row[x]);
      if (best >= wanted) return best * pitch;
    }
    std::swap(before, row);
  }
  return best * pitch;
}

}  // namespace kivo
