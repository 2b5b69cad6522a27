/*
 * Moves the content's local position in answer to drags, and by its own speed between them. Drag
 * events place the content directly, while LateUpdate measures the resulting speed; once the drag
 * ends, Glide takes over that speed and either slows it or springs back to an end. Both work
 * against Range, the span of positions that keeps the viewport covered, and write through MoveTo,
 * which leaves a locked axis alone.
 */
#include "engine/canvas/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/scene/node.h"

namespace kivo {
namespace {

// Used as a power of the elapsed time, so the slowing does not hang on the frame rate: after half
// a second about 0.35 of the speed is left.
constexpr float kSpeedLeftAfterASecond = 0.12f;
constexpr float kRestingSpeed = 2;
constexpr float kSpringSeconds = 0.1f;
constexpr float kSnapDistance = 0.05f;
// How quickly the measured speed of a drag forgets earlier frames, per second.
constexpr float kSpeedResponse = 12;
// The farthest that the content can be pulled past an end.
constexpr float kMaxStretch = 300;

// A pull past the end meets ever more resistance.
Vec2 Resisted(Vec2 pull) { return pull * kMaxStretch / (glm::abs(pull) + 2 * kMaxStretch); }

}  // namespace

void ScrollRect::Load(const Fields& fields) {
  horizontal = fields["horizontal"].AsBool(false);
  vertical = fields["vertical"].AsBool(false);
  if (!horizontal && !vertical) fields.Fail("a scroll must be horizontal, vertical or both");
  Node* content = GetNode().Find(fields["content"].AsText());
  // The node itself is refused as content, since the content's parent serves as the viewport.
  content_ = content && content != &GetNode() ? content->Get<RectTransform>() : nullptr;
  if (!content_) fields["content"].Fail("no such node with a rect");
}

void ScrollRect::LateUpdate() {
  if (!content_) return;
  // Arranged now so that Range sees this frame's content size, whichever component's LateUpdate
  // runs first.
  if (auto* layout = content_->GetNode().Get<VerticalLayout>()) layout->Arrange();
  // A frame of no length would divide by zero in the speed below.
  if (const float seconds = Time::DeltaTime(); seconds > 0) {
    if (drag_) {
      const Vec2 speed = (Position() - lastPosition_) / seconds;
      // At 60 frames a second the new speed weighs 12 / 60 = 0.2; the cap stops a long frame from
      // overshooting the measured speed.
      velocity_ = Lerp(velocity_, speed, std::min(1.f, seconds * kSpeedResponse));
    } else {
      Glide(seconds);
    }
  }
  if (Position() == lastPosition_ && Range() == lastRange_) return;
  // Also the starting point for the next frame's drag speed, so it is updated after that speed is
  // taken.
  lastPosition_ = Position();
  lastRange_ = Range();
  onValueChanged(NormalizedPosition());
}

void ScrollRect::OnActiveChanged(bool) { StopMovement(); }

void ScrollRect::OnBeginDrag(const PointerData& data) {
  if (!IsActiveAndEnabled()) return;
  velocity_ = {};
  // With the finger at 50 and the content at 80 the grip is 30, so a finger at 70 asks for 100. A
  // newer drag replaces the old one, whose later events then fail the id check.
  drag_ = Drag{data.pointerId, Position() - InViewport(data.position)};
}

void ScrollRect::OnDrag(const PointerData& data) {
  if (!drag_ || drag_->pointerId != data.pointerId) return;
  const Vec2 wanted = InViewport(data.position) + drag_->grip;
  const Rect range = Range();
  const Vec2 within = glm::clamp(wanted, range.min, range.max);
  // A pull of 300 past an end shows as 300 * 300 / (300 + 600) = 100, and no pull reaches 300.
  MoveTo(within + Resisted(wanted - within));
}

void ScrollRect::OnEndDrag(const PointerData& data) {
  // The velocity is kept, for Glide to start from.
  if (drag_ && drag_->pointerId == data.pointerId) drag_.reset();
}

Vec2 ScrollRect::NormalizedPosition() const {
  const Rect range = Range();
  const Vec2 travelled = range.max - Position();
  const auto along = [&](int axis) {
    const float room = range.Size()[axis];
    // Content with no room to scroll reads 0 at rest, or 1 when pulled towards lower positions.
    return room > 0 ? travelled[axis] / room : travelled[axis] > 0 ? 1.f : 0.f;
  };
  return {along(0), along(1)};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  StopMovement();
  const Rect range = Range();
  // The reverse of NormalizedPosition: over a range from -300 to 0, 0.25 gives -75. Values outside
  // 0 to 1 are not clamped, and Glide springs them back.
  MoveTo(range.max - range.Size() * position);
}

void ScrollRect::StopMovement() {
  drag_.reset();
  velocity_ = {};
}

Rect ScrollRect::Range() const {
  const Rect view = RectOf(*content_->GetNode().Parent()).LocalRect();
  // Content smaller than the viewport rests where its pivot says.
  const Vec2 size = glm::max(content_->Size(), view.Size());
  // Here the low edges of content and viewport meet; at the range's min the high edges do. Content
  // 500 wide with pivot 0 in a viewport from 0 to 200 ranges from -300 to 0.
  const Vec2 highest = view.min + content_->Pivot() * size;
  return {highest - (size - view.Size()), highest};
}

Vec2 ScrollRect::Position() const { return content_->GetNode().LocalPosition(); }

void ScrollRect::MoveTo(Vec2 position) {
  const Vec2 now = Position();
  const Vec2 next{horizontal ? position.x : now.x, vertical ? position.y : now.y};
  if (next != now) content_->GetNode().SetLocalPosition(next);
}

Vec2 ScrollRect::InViewport(Vec2 screenPoint) const {
  const Camera* camera = Canvas::CameraOf(GetNode());
  if (!camera) return screenPoint;
  return content_->GetNode().Parent()->ToLocal(camera->ScreenToWorldPoint(screenPoint));
}

void ScrollRect::Glide(float seconds) {
  const Rect range = Range();
  Vec2 position = Position();
  for (const int axis : {0, 1}) {
    float& at = position[axis];
    float& speed = velocity_[axis];
    // Equals the position while it is within range, so a difference means that the content is past
    // an end.
    const float end = Clamp(at, range.min[axis], range.max[axis]);
    if (!(axis == 0 ? horizontal : vertical)) {
      speed = 0;
    } else if (at != end) {
      at = SmoothDamp(at, end, speed, kSpringSeconds, seconds);
      if (std::abs(at - end) < kSnapDistance) {
        at = end;
        speed = 0;
      }
    } else {
      speed *= std::pow(kSpeedLeftAfterASecond, seconds);
      if (std::abs(speed) < kRestingSpeed) speed = 0;
      // This step may carry the content past an end; the spring then takes over in the next frame
      // with the same speed.
      at += speed * seconds;
    }
  }
  MoveTo(position);
}

}  // namespace kivo
