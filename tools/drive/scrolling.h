#pragma once

#include <functional>

#include "engine/core/math.h"

namespace kivo {

class Stage;

// Both scroll the location until the screen x that `where` gives is clear of the edges at which a
// drag scrolls, or until the view will go no further.

// Swipes over empty space with a free finger.
void ScrollBySwiping(Stage& stage, const std::function<float()>& where);
// Holds the finger at the screen's edge. Does nothing unless some finger drags a unit.
void ScrollByCarrying(Stage& stage, int finger, const std::function<float()>& where);

// The lowest and the highest x at which the camera can come to rest after a swipe.
Vec2 RestingRange();
float CameraX();
bool IsCameraAtRest();

}  // namespace kivo
