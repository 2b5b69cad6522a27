/*
 * Turns finger reports into KivoGesture records and sends them to listeners on units. OnTouchStart
 * picks the units under the finger and marks the finger live; later reports reuse that record and
 * are ignored for a finger that is not live. A drag that began on no unit moves the camera
 * instead.
 */
#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "engine/draw/camera.h"
#include "engine/input/gestures.h"
#include "engine/physics/raycast.h"
#include "host/audio/audio_module.h"
#include "host/game_config.h"
#include "interaction/manager/kivo_interact_manager.h"

namespace kivo {

namespace {

// To the listeners of no address, and to those that the gesture is for when their turn comes, as
// one of them may change it.
void Send(const Signal<KivoGesture&>& event, KivoGesture& gesture) {
  event.SendTo([&](std::uint64_t address) { return gesture.IsFor(address); }, gesture);
}

}  // namespace

void KivoInteractManager::AddGestureEvents() {
  Gestures& gestures = Gestures::Instance();
  gestures.TouchStart.Add(Bind(this, &KivoInteractManager::OnTouchStart));
  gestures.TouchUp.Add(Bind(this, &KivoInteractManager::OnTouchUp));
  gestures.DragStart.Add(Bind(this, &KivoInteractManager::OnDragStart));
  gestures.Drag.Add(Bind(this, &KivoInteractManager::OnDragging));
  gestures.DragEnd.Add(Bind(this, &KivoInteractManager::OnDragEnd));
  gestures.Swipe.Add(Bind(this, &KivoInteractManager::OnSwipping));
  gestures.SwipeEnd.Add(Bind(this, &KivoInteractManager::OnSwipeEnd));
}

// Keeps the hits on colliders of the scene's units, drops those whose unit declines, and ranks the
// rest. A unit can decline in view of all hits, but its priority is judged among the willing ones
// alone.
std::vector<UnitHit> KivoInteractManager::PickAt(Vec2 screenPos) const {
  if (!CurScene) return {};
  std::array<RaycastHit2D, GameConfig::RAYCAST_MAX_NUMBER> buffer;
  const int count = Raycast(Ray{KivoCam->ScreenToWorldPoint(screenPos)}, buffer);

  std::vector<UnitHit> all;
  for (const RaycastHit2D& hit : std::span(buffer).first(count)) {
    if (const IKivoUnit* unit = CurScene->FindByCollider(hit.collider.Get())) {
      all.push_back({unit->UnitIndex(), hit});
    }
  }

  const auto unitOf = [this](const UnitHit& hit) { return CurScene->SceneUnitDict().Get(hit.key); };
  std::vector<UnitHit> willing;
  std::ranges::copy_if(all, std::back_inserter(willing),
                       [&](const UnitHit& hit) { return unitOf(hit)->CanBeSelected(hit, all); });

  // Sorting a copy leaves `willing` intact for GetSelectPriority, which reads it during the sort.
  // Equal priorities keep the raycast's order.
  std::vector<UnitHit> ranked = willing;
  std::ranges::stable_sort(ranked, std::greater(), [&](const UnitHit& hit) {
    return unitOf(hit)->GetSelectPriority(hit, willing);
  });
  return ranked;
}

void KivoInteractManager::OnTouchStart(const Gesture& report) {
  if (!curSceneShowState) return;
  PlaySound(Random().Pick(GameConfig::ClickAudioIds));

  KivoGesture& gesture = GestureDict[report.fingerIndex];
  gesture.RaycastRes = PickAt(report.position);
  gesture.FirstCollider =
      gesture.RaycastRes.empty() ? nullptr : gesture.RaycastRes[0].value.collider;
  gesture.FingerIndex = report.fingerIndex;
  // MoveOffset is in world units: at 1.21 and 100 pixels to a unit, y drops by 121.
  gesture.ScreenPos = report.position - Vec2(0, MoveOffset * DragMoveRatio());
  liveFingers_.insert(report.fingerIndex);
  Send(TouchStartEvent, gesture);
}

void KivoInteractManager::OnTouchUp(const Gesture& report) {
  // The finger is struck off before any test, so a touch that ends while the scene is hidden does
  // not stay live.
  const bool wasLive = liveFingers_.erase(report.fingerIndex) > 0;
  if (!wasLive || !curSceneShowState || !report.pickedObject) return;
  KivoGesture& gesture = GestureDict[report.fingerIndex];
  if (!report.cancelled) Send(ClickEvent, gesture);
  // Done after the click, whose listeners are chosen by FirstUnit, and also for a cancelled touch,
  // which sends no click.
  gesture.RaycastRes.clear();
}

void KivoInteractManager::OnDragStart(const Gesture& report) { RaiseDrag(DragStartEvent, report); }

void KivoInteractManager::OnDragging(const Gesture& report) {
  if (RaiseDrag(DraggingEvent, report)) OnSwipping(report);
}

void KivoInteractManager::OnDragEnd(const Gesture& report) {
  if (RaiseDrag(DragEndEvent, report)) OnSwipeEnd(report);
}

bool KivoInteractManager::RaiseDrag(const Signal<KivoGesture&>& event, const Gesture& report) {
  if (!curSceneShowState || !liveFingers_.contains(report.fingerIndex)) return false;
  KivoGesture& gesture = GestureDict[report.fingerIndex];
  gesture.ScreenPos = report.position;
  Send(event, gesture);
  // Read after the listeners have run, so one that empties RaycastRes hands the drag to the
  // camera.
  return gesture.RaycastRes.empty();
}

}  // namespace kivo
