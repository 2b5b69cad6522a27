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

void KivoInteractManager::FitCamera() {
  lastCamPos_ = CurScene->InitSceneCamera(KivoCam.Get(), CameraMoveRange, CameraAdaptRealRange);
  TargetCamPosX = lastCamPos_.x;
}

void KivoInteractManager::StepCamera() {
  Node& camera = KivoCam->GetNode();
  lastCamPos_ = camera.LocalPosition();
  const float x = SmoothDamp(lastCamPos_.x, TargetCamPosX, camVelocity_, CAM_MOVE_SMOOTH_TIME,
                             Time::DeltaTime());
  camera.SetLocalPosition(Vec2(x, lastCamPos_.y));
  IInteractionUi::Current().MoveUiCamera(camera.Position());
}

void KivoInteractManager::MoveCamera(Vec2 delta, float offset) {
  float low = CameraAdaptRealRange.x + offset;
  float high = CameraAdaptRealRange.y - offset;
  if (low > high) low = high = (CameraAdaptRealRange.x + CameraAdaptRealRange.y) / 2;
  TargetCamPosX = Clamp(lastCamPos_.x - CAM_MOVE_RATIO * delta.x, low, high);
}

void KivoInteractManager::OnSwipping(const Gesture& report) {
  if (sceneShown_) MoveCamera(report.deltaPosition, 0);
}

void KivoInteractManager::OnSwipeEnd(const Gesture& report) {
  if (sceneShown_) MoveCamera(report.deltaPosition, DRAG_OUTOFBORDER_RANGE);
}

void KivoInteractManager::MoveKivoScene(bool up) {
  if (!KivoCam) return;
  sceneMove_.Kill();
  MoveOffset = originCamOffsetY_ + (up ? SceneMoveOffset() : 0);
  sceneMove_ = TweenLocalY(this, KivoCam->GetNode(), -MoveOffset, kRaiseSeconds);
}

float KivoInteractManager::DragMoveRatio() const {
  return Screen::Size().y / KivoCam->OrthographicSize() / 2;
}

float KivoInteractManager::SceneMoveOffset() const {
  return IInteractionUi::Current().CanvasScale() * kRaisePixels;
}

}  // namespace kivo
