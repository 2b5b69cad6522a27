/*
 * Follows each finger from Begin through Continue to End and sends the matching signals. What lies
 * under the finger at Begin decides between drag and swipe for the whole touch. The last report of
 * each touch is kept, as the base for the next movement.
 */
#include "engine/input/gestures.h"

#include "engine/core/immortal.h"
#include "engine/draw/camera.h"
#include "engine/physics/raycast.h"
#include "engine/scene/node.h"

namespace kivo {

Gestures& Gestures::Instance() { return Immortal<Gestures>(); }

void Gestures::SetCamera(Camera* camera) { camera_ = camera; }

void Gestures::Begin(int finger, Vec2 position) {
  Touch& touch = touches_[finger] = {.last = {finger, position}};
  if (camera_) {
    if (const RaycastHit2D hit = Raycast(Ray{camera_->ScreenToWorldPoint(position)})) {
      touch.last.pickedObject = hit.collider->GetNode();
      touch.onCollider = true;
    }
  }
  Report(TouchStart, touch, position);
}

void Gestures::Continue(int finger, Vec2 position) {
  Touch& touch = touches_[finger];
  if (!touch.moving) {
    // Nothing is stored below the threshold, so the distance is measured from where the finger
    // came down and slow slips add up.
    if (glm::distance(position, touch.last.position) <= kMoveThreshold) return;
    touch.moving = true;
    // The start leaves its movement to the first step, so that the steps add up to the whole way.
    const Vec2 origin = touch.last.position;
    Report(touch.onCollider ? DragStart : SwipeStart, touch, position);
    // After a move from x 100 to 115, both the start and the first step report a movement of 15.
    touch.last.position = origin;
  }
  Report(touch.onCollider ? Drag : Swipe, touch, position);
}

void Gestures::End(int finger, Vec2 position, bool cancelled) {
  Touch& touch = touches_[finger];
  touch.last.cancelled = cancelled;
  // A lift at a new place is a last step, and may even be what starts the drag.
  if (position != touch.last.position) Continue(finger, position);
  // Sent without Report, which would overwrite the last step's movement.
  if (touch.moving) (touch.onCollider ? DragEnd : SwipeEnd)(touch.last);
  Report(TouchUp, touch, position);
}

void Gestures::Report(Event& event, Touch& touch, Vec2 position) {
  touch.last.deltaPosition = position - touch.last.position;
  touch.last.position = position;
  event(touch.last);
}

}  // namespace kivo
