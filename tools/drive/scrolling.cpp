/*
 * Moves the camera with simulated fingers until a point of the location is clear of the screen's
 * edges. The two scroll functions split on IsAnyUnitHeld: with nothing held one swipes, with a
 * unit held the other carries it to the edge. Both ask `where` again after each movement, because
 * the point shifts on the screen as the camera goes. Running out of swipes or frames is no error;
 * they just return.
 */
#include "drive/scrolling.h"

#include <algorithm>

#include "drive/stage.h"
#include "drive/words.h"
#include "engine/canvas/event_system.h"
#include "engine/core/screen.h"
#include "engine/draw/camera.h"
#include "engine/scene/node.h"
#include "interaction/manager/kivo_interact_manager.h"

namespace kivo {
namespace {

constexpr float kClearOfEdge = KivoInteractManager::VIEWPORT_BORDER_THRESHOULD + 60;
constexpr float kNearEnd = 0.1f;  // World units.
constexpr float kSwipePixelsPerFrame = 20;
constexpr int kMostSwipes = 12;
constexpr int kMostFrames = 600;

// Which way the camera must go for that screen x, and can: -1, 0 or 1.
float WayToScroll(float screenX, float margin) {
  // Within kNearEnd of an end the answer is 0 even for a point still beyond the margin, which ends
  // the callers' loops there.
  const Vec2 range = RestingRange();
  if (screenX < margin && CameraX() > range.x + kNearEnd) return -1;
  if (screenX > Screen::Size().x - margin && CameraX() < range.y - kNearEnd) return 1;
  return 0;
}

// A pixel at which a finger picks nothing, as far as possible towards the side `way`.
Vec2 EmptyPixel(float way) {
  // For way 1 this starts at 90% of the width and works left to about 22%, which leaves the finger
  // room to travel left.
  for (float across = 0.4f; across > -0.3f; across -= 0.025f) {
    for (float up = 0.95f; up > 0; up -= 0.05f) {
      const Vec2 pixel = Screen::Size() * Vec2(0.5f + way * across, up);
      if (!EventSystem::Raycast(pixel) && Interaction().PickAt(pixel).empty()) return pixel;
    }
  }
  throw ScriptError("there is no empty space to swipe over");
}

void LetCameraSettle(Stage& stage) {
  for (int frame = 0; frame < kMostFrames && !IsCameraAtRest(); ++frame) stage.Step();
}

bool IsAnyUnitHeld() {
  return std::ranges::any_of(Interaction().GestureDict,
                             [](const auto& entry) { return !entry.second.RaycastRes.empty(); });
}

}  // namespace

void ScrollBySwiping(Stage& stage, const std::function<float()>& where) {
  if (IsAnyUnitHeld()) return;
  LetCameraSettle(stage);
  for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
    const float way = WayToScroll(where(), kClearOfEdge);
    if (way == 0) return;

    const int finger = stage.hand.FreeFinger();
    Vec2 pixel = EmptyPixel(way);
    stage.hand.Press(finger, pixel);
    do {
      // The finger goes against the camera: it drags the view left to look further right.
      pixel.x -= way * kSwipePixelsPerFrame;
      stage.hand.Slide(finger, pixel, 0);
    } while (ScreenRect().Contains(pixel) && WayToScroll(where(), Screen::Size().x * 0.4f) == way);
    stage.hand.Lift(finger);
    LetCameraSettle(stage);
  }
}

void ScrollByCarrying(Stage& stage, int finger, const std::function<float()>& where) {
  constexpr float kMoveSeconds = 0.2f;
  const float way = IsAnyUnitHeld() ? WayToScroll(where(), kClearOfEdge) : 0;
  if (way == 0) return;

  const float middle = Screen::Size().x / 2;
  const float y = stage.hand.PositionOf(finger).y;
  stage.hand.Slide(finger, {middle + way * (middle - kClearOfEdge / 3), y}, kMoveSeconds);
  for (int frame = 0; frame < kMostFrames && WayToScroll(where(), middle * 0.7f) == way; ++frame) {
    stage.Step();
  }
  // Back to 60 pixels inside the border threshold, so that the edge stops driving the camera and
  // it can settle.
  stage.hand.Slide(finger, {middle + way * (middle - kClearOfEdge), y}, kMoveSeconds / 2);
  LetCameraSettle(stage);
}

Vec2 RestingRange() {
  const Vec2 range = Interaction().CameraAdaptRealRange;
  // The cap keeps a narrow range from turning inside out: a range of -1 to 1 with an inset of 3
  // uses 1 and becomes 0 to 0.
  const float inset =
      std::min(KivoInteractManager::DRAG_OUTOFBORDER_RANGE, (range.y - range.x) / 2);
  return {range.x + inset, range.y - inset};
}

float CameraX() { return Interaction().KivoCam->GetNode().LocalPosition().x; }

bool IsCameraAtRest() { return std::abs(CameraX() - Interaction().TargetCamPosX) < 0.01f; }

}  // namespace kivo
