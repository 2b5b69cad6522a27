/*
 * Plays random touches on a running game. In each frame every finger in use either goes on with
 * its gesture or may begin one, and then the stage steps once, so all fingers act within the same
 * frame. Press and Advance aim through PickPoint and keep the finger's record in step with what
 * Fingers is told; a gesture runs over many frames from its press through its legs to its lift.
 */
#include "drive/monkey.h"

#include <algorithm>
#include <vector>

#include "drive/node_target.h"
#include "drive/stage.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"

#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/input/fingers.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace kivo {
namespace {

// Above the numbers that scripts use.
constexpr int kFirstFinger = 100;

// The screen boxes of what can be touched, as far as they are on the screen.
std::vector<Rect> ThingsInSight() {
  std::vector<Rect> things;
  const auto add = [&](const Node& node, Rect world) {
    const Camera& camera = CameraShowing(node);
    const Rect box{camera.WorldToScreenPoint(world.min), camera.WorldToScreenPoint(world.max)};
    if (box.Overlaps(ScreenRect())) things.push_back(box);
  };
  for (const Collider2D* collider : Collider2D::All()) {
    if (collider->IsActiveAndEnabled()) add(collider->GetNode(), collider->Bounds());
  }
  for (const Graphic* graphic : Graphic::All()) {
    if (!graphic->raycastTarget || !graphic->IsActiveAndEnabled()) continue;
    add(graphic->GetNode(), Rect::Around(graphic->GetNode().Position(), Vec2(0.4f)));
  }
  return things;
}

}  // namespace

// The same seed at the same frame gives the same play, while a later monkey of the same run
// differs: seed 2 at frame 10 gives 2000016.
Monkey::Monkey(Stage& stage, std::set<std::string> avoided)
    : stage_(stage),
      avoided_(std::move(avoided)),
      random_(stage.GameOptions().seed.value_or(0) * 1'000'003ull + Time::FrameCount()) {}

void Monkey::Play(float seconds) {
  // Sometimes one careful finger, sometimes a whole hand.
  const int fingersInUse = random_.Range(1, std::ssize(fingers_) + 1);
  for (int frames = FramesIn(seconds); frames > 0 && !stage_.HasQuit(); --frames) {
    for (int id = 0; id < fingersInUse; ++id) {
      if (fingers_[id].down) {
        Advance(id);
      } else if (Chance(0.1f)) {
        Press(id);
      }
    }
    stage_.Step();
  }
  for (int id = 0; id < fingersInUse; ++id) Fingers::Lift(kFirstFinger + id, fingers_[id].at);
  fingers_ = {};
  stage_.ForgetSounds();
}

void Monkey::Press(int id) {
  const Vec2 at = PickPoint();
  if (IsAvoided(at)) return;
  const bool isTap = Chance(0.35f);
  // A tap has no legs, so it stays where it pressed until its frames run out.
  fingers_[id] = {.down = true,
                  .at = at,
                  .goal = at,
                  .framesLeft = random_.Range(1, Chance(0.1f) ? 60 : 6),
                  .legsLeft = isTap ? 0 : random_.Range(1, 4)};
  Fingers::Press(kFirstFinger + id, at);
}

void Monkey::Advance(int id) {
  Finger& finger = fingers_[id];
  if (finger.framesLeft > 0) {
    // Covers an even share of the way that is left, so the last step lands on the goal: with 3
    // frames left it goes 1/3, then 1/2 of the rest, then all of it.
    finger.at = Lerp(finger.at, finger.goal, 1.f / static_cast<float>(finger.framesLeft--));
    Fingers::Move(kFirstFinger + id, finger.at);
  } else if (finger.legsLeft-- > 0) {
    // What is carried hangs above the finger. A rest lets a pot pour and a mouth drink.
    const Vec2 below(0, Chance(0.6f) ? kPixelsPerUnit : 0);
    // One time in five the goal stays, and the finger rests there for a leg. The maximum keeps the
    // lowered goal from falling below zero.
    if (Chance(0.8f)) finger.goal = glm::max(PickPoint() - below, Vec2{});
    finger.framesLeft = random_.Range(2, 30);
  } else {
    Fingers::Lift(kFirstFinger + id, finger.at);
    finger.down = false;
  }
}

Vec2 Monkey::PickPoint() {
  const Rect screen = ScreenRect();
  const std::vector<Rect> things = Chance(0.5f) ? ThingsInSight() : std::vector<Rect>();
  const Rect box = things.empty() ? screen : random_.Pick(things);
  const Vec2 point{random_.Range(box.min.x, box.max.x), random_.Range(box.min.y, box.max.y)};
  // A box may reach over the edge of the screen, and the point with it.
  return glm::clamp(point, screen.min, screen.max);
}

bool Monkey::IsAvoided(Vec2 pixel) const {
  for (const Node* node = EventSystem::Raycast(pixel); node; node = node->Parent()) {
    if (avoided_.contains(node->name)) return true;
  }
  return false;
}

}  // namespace kivo
