/*
 * Checks where two segments cross and whether a polygon holds a point, including the cases at the
 * edge.
 */
#include <gtest/gtest.h>

#include <optional>

#include "interaction/units/kivo_interact_utils.h"

namespace kivo {
namespace {

TEST(Geometry, SegmentsCrossOnlyWhenEachStraddlesTheOther) {
  const struct {
    Vec2 from, to;
    std::optional<Vec2> crossing;
  } cases[] = {
      {{1, 3}, {6, 3}, Vec2(3, 3)},
      {{3, 1}, {5, 6}, {}},  // Their lines meet beyond the first one's end.
      {{4, 4}, {6, 0}, {}},  // They touch.
      {{1, 0}, {5, 4}, {}},  // Parallel.
  };
  for (const auto& [from, to, crossing] : cases) {
    // Starts at a value no case expects, to show that the point is set to zero when there is no
    // crossing.
    Vec2 point{9, 9};
    EXPECT_EQ(KivoInteractUtils::GetCrossPoint({0, 0}, {4, 4}, from, to, point), bool(crossing));
    EXPECT_EQ(point, crossing.value_or(Vec2(0, 0)));
  }
}

TEST(Geometry, APolygonDoesNotHoldItsNotch) {
  // The corner at (2, 1) cuts a notch in from above: (2, 0.5) lies below it and inside, (2, 2) in
  // the gap. Two corners alone hold nothing.
  const Vec2 notched[] = {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
  EXPECT_TRUE(KivoInteractUtils::IsPointInPolygon({2, 0.5f}, notched));
  EXPECT_FALSE(KivoInteractUtils::IsPointInPolygon({2, 2}, notched));
  EXPECT_FALSE(KivoInteractUtils::IsPointInPolygon({2, 1}, std::span(notched).first(2)));
}

}  // namespace
}  // namespace kivo
