/*
 * Moves the scene camera: sideways towards a target that swipes and drags set, and up or down by a
 * tween. MoveCamera only sets TargetCamPosX, and StepCamera closes the gap each frame and reports
 * the result to the panels.
 */
#include "engine/animation/tweens.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/input/gestures.h"
#include "engine/scene/node.h"
#include "interaction/manager/interaction_ui.h"
#include "interaction/manager/kivo_interact_manager.h"

namespace kivo {
namespace {

constexpr float kRaisePixels = 121;
constexpr float kRaiseSeconds = 0.2f;

}  // namespace

// Position and target are set alike, so the camera does not glide in from the previous scene.
void KivoInteractManager::FitCamera() {
  tmpCamPos = CurScene->InitSceneCamera(KivoCam.Get(), CameraMoveRange, CameraAdaptRealRange);
  TargetCamPosX = tmpCamPos.x;
}

void KivoInteractManager::StepCamera() {
  Node& camera = KivoCam->GetNode();
  // Read afresh each frame, so that the y written back below keeps what the raising tween has
  // done.
  tmpCamPos = camera.LocalPosition();
  const float x = SmoothDamp(tmpCamPos.x, TargetCamPosX, CameraMoveVelocity, CAM_MOVE_SMOOTH_TIME,
                             Time::DeltaTime());
  camera.SetLocalPosition(Vec2(x, tmpCamPos.y));
  IInteractionUi::Current().MoveUiCamera(camera.Position());
}

void KivoInteractManager::MoveCamera(Vec2 delta, float offset) {
  float low = CameraAdaptRealRange.x + offset;
  float high = CameraAdaptRealRange.y - offset;
  // With a range of -1 to 1 and an offset of 1.2, low is 0.2 and high -0.2, so both become 0.
  if (low > high) low = high = (CameraAdaptRealRange.x + CameraAdaptRealRange.y) / 2;
  TargetCamPosX = Clamp(tmpCamPos.x - CAM_MOVE_RATIO * delta.x, low, high);
}

void KivoInteractManager::OnSwipping(const Gesture& report) {
  if (curSceneShowState) MoveCamera(report.deltaPosition, 0);
}

void KivoInteractManager::OnSwipeEnd(const Gesture& report) {
  if (curSceneShowState) MoveCamera(report.deltaPosition, DRAG_OUTOFBORDER_RANGE);
}

void KivoInteractManager::MoveKivoScene(bool up) {
  if (!KivoCam) return;
  SceneTweener.Kill();
  MoveOffset = OriginCamOffsetY + (up ? SceneMoveOffset() : 0);
  SceneTweener = TweenLocalY(this, KivoCam->GetNode(), -MoveOffset, kRaiseSeconds);
}

float KivoInteractManager::DragMoveRatio() const {
  // A screen 1080 pixels high with an orthographic size of 5.4 gives 100.
  return Screen::Size().y / KivoCam->OrthographicSize() / 2;
}

float KivoInteractManager::SceneMoveOffset() const {
  return IInteractionUi::Current().CanvasScale() * kRaisePixels;
}

}  // namespace kivo
