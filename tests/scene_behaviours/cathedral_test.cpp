#include "engine/physics/collider.h"
#include "support/frames.h"
#include "support/location_test.h"

namespace kivo {
namespace {

using CathedralTest = LocationTest;

TEST_F(CathedralTest, ATapOnTheWindowThatIsOnNoPaneLeavesTheOrderAsItWas) {
  Enter("cathedral");
  Node& window = Unit("round_window").Root();
  window.At("main").Add<Collider2D>().SetCircle({}, 0.3f);

  for (const char* pane : {"t", "z", "c", "n", "a"}) {
    Tap(window.Position());
    Tap(MiddleOf(window.At("main/btns").At(pane)));
    StepSeconds(0.4);
  }
  EXPECT_TRUE(window.At("keycard").IsActive());
}

}  // namespace
}  // namespace kivo
