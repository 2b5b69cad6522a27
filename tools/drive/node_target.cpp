/*
 * Finds nodes by path and works out where on the screen a finger can touch them. Boxes are
 * gathered in world units and turned into pixels by the camera that CameraShowing picks for the
 * node. To learn what lies at a pixel, a target asks the canvas first and the scene second. The
 * node is held by a handle and fetched through GetNode at each use, since it may go away while a
 * script runs.
 */
#include "drive/node_target.h"

#include <deque>

#include "drive/stage.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/draw/camera.h"
#include "engine/draw/pass/boxes.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/gestures.h"
#include "engine/physics/raycast.h"
#include "engine/scene/node.h"

namespace kivo {
namespace {

// An unset box takes the first one as it is. Starting from a zero box instead would stretch the
// result to the origin.
void Grow(std::optional<Rect>& box, const Rect& more) {
  box = box ? Rect{glm::min(box->min, more.min), glm::max(box->max, more.max)} : more;
}

// How much of a renderer its colours and the groups above it leave to be seen.
float Opacity(const Renderer& renderer) {
  // The shares multiply on the way up: a renderer of alpha 1 under two groups that tint to 0.1
  // each ends at 0.01, which ShownArea takes as unseen. The components of the renderer's own node
  // count as well.
  float alpha = renderer.GetColor().a * renderer.Tint().a;
  for (const Node* node = &renderer.GetNode(); node; node = node->Parent()) {
    DrawScope scope;
    for (const auto& component : node->Components()) {
      const auto* drawn = dynamic_cast<const DrawComponent*>(component.get());
      if (drawn && drawn->IsEnabled()) drawn->Affect(scope);
    }
    alpha *= scope.tint.a;
  }
  return alpha;
}

// Lines, labels, armatures and particles have no box, and count as the point where they stand.
std::optional<Rect> WorldBoundsOf(const Renderer& renderer) {
  const Affine& toWorld = renderer.GetNode().LocalToWorld();
  if (!toWorld.IsInvertible()) return {};
  if (const auto* graphic = dynamic_cast<const Graphic*>(&renderer)) {
    return graphic->GetRect().WorldBounds();
  }
  const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer);
  if (!sprite) return Rect::Around(toWorld.origin, {});
  // Without a sprite it shows nothing, so it gives no box rather than a point.
  if (!sprite->GetSprite()) return {};
  return toWorld * sprite->GetSprite()->Bounds();
}

}  // namespace

NodeTarget::NodeTarget(Node& node) : node_(node) {}

Rect NodeTarget::Area() const {
  Node& node = GetNode();
  const Affine toScreen = CameraShowing(node).WorldToScreen();
  std::optional<Rect> area;
  for (const auto& graphic : node.AllInChildren<Graphic>()) {
    if (graphic->IsEnabled() && graphic->raycastTarget) {
      Grow(area, toScreen * graphic->GetRect().WorldBounds());
    }
  }
  for (const auto& collider : node.AllInChildren<Collider2D>()) {
    if (collider->IsEnabled()) Grow(area, toScreen * collider->Bounds());
  }
  if (!area) area = ShownArea(node);
  // A node with nothing to touch or see still gets an area, a point at its position.
  return area.value_or(Rect::Around(Position(), {}));
}

Vec2 NodeTarget::Position() const {
  return CameraShowing(GetNode()).WorldToScreenPoint(GetNode().Position());
}

std::optional<std::string> NodeTarget::WhyHidden() const {
  if (!GetNode().IsActiveInHierarchy()) return "is inactive";
  if (!GetNode().LocalToWorld().IsInvertible()) return "is scaled to nothing";
  return {};
}

bool NodeTarget::IsTouchedAt(Vec2 pixel) const {
  const Node* picked = PickAt(pixel);
  return picked && picked->IsWithin(GetNode());
}

std::string NodeTarget::DescribeTouchAt(Vec2 pixel) const {
  const Node* picked = PickAt(pixel);
  return picked ? picked->Path() : "nothing";
}

void NodeTarget::BringIntoView(Stage& stage, std::optional<int> carrying) {
  constexpr int kMaxSlides = 10;
  constexpr float kSeconds = 0.4f;
  const auto* scroll = GetNode().GetInParents<ScrollRect>();
  // A node inside the scroll rect but outside its content would not move with the list, so sliding
  // could not help it.
  if (carrying || !scroll || WhyHidden() || !GetNode().IsWithin(scroll->Content().GetNode()))
    return;
  // The flags become 1 or 0, so a product with them drops the direction in which the list does not
  // scroll.
  const Vec2 axes(scroll->horizontal, scroll->vertical);
  Node& viewport = *scroll->Content().GetNode().Parent();
  // Only the part of the viewport that is on the screen counts as the window.
  const Rect window = Intersection(
      CameraShowing(viewport).WorldToScreen() * RectOf(viewport).WorldBounds(), ScreenRect());
  NodeTarget list(scroll->GetNode());
  list.name = "the list of " + name;

  for (int slide = 0; slide < kMaxSlides; ++slide) {
    // Measured anew in each round, since the last slide moved the node.
    const Vec2 way = (window.Centre() - Area().Centre()) * axes;
    // Along the scrolling axis this point is the node's centre, and across it the window's: with
    // centres at 500 and 1300 the way is -800 and the point 500 + 800 = 1300. An offset that the
    // list cannot scroll away thus does not keep the loop going.
    if (window.Contains(window.Centre() - way)) return;
    const int finger = stage.hand.FreeFinger();
    const Vec2 grip = list.PixelToTouchWithin(window);
    stage.hand.Press(finger, grip);
    stage.hand.Slide(finger, grip + way, kSeconds);
    stage.Wait(kSeconds);  // So that the list does not glide on.
    stage.hand.Lift(finger);
    stage.Wait(kSeconds);
  }
}

Node& NodeTarget::GetNode() const {
  // Each use through this method throws once the node is gone, instead of following a dead handle.
  if (!node_) throw MissingTarget(name + " is gone");
  return *node_;
}

Node* NodeTarget::PickInScene(Vec2 pixel) const {
  const RaycastHit2D hit = Raycast(Ray{SceneCamera().ScreenToWorldPoint(pixel)});
  return hit ? &hit.collider->GetNode() : nullptr;
}

Node* NodeTarget::PickAt(Vec2 pixel) const {
  Node* onCanvas = EventSystem::Raycast(pixel);
  // The canvas lies over the scene, so a hit on it hides whatever collider is behind.
  return onCanvas ? onCanvas : PickInScene(pixel);
}

// Goes through the tree breadth first and, at each node that bears the first name, searches below
// it for the rest. For "A/B" with two nodes A of which the first has no B, the inner search gives
// null and the walk goes on to the second. An empty path ends the recursion at the node reached.
Node* SearchPath(Node* from, std::string_view path) {
  if (path.empty()) return from;
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);

  std::deque<Node*> open;
  for (const auto& child : from ? from->Children() : Node::Roots()) open.push_back(child.get());
  Node* inactive = nullptr;
  for (; !open.empty(); open.pop_front()) {
    Node& node = *open.front();
    if (Node* found = node.name == name ? SearchPath(&node, rest) : nullptr) {
      if (found->IsActiveInHierarchy()) return found;
      // The first inactive match is only kept in reserve, as an active one may still follow
      // further down.
      if (!inactive) inactive = found;
    }
    // Children of a matching node are queued too, so that a node of the same name deeper down gets
    // its turn.
    for (const auto& child : node.Children()) open.push_back(child.get());
  }
  return inactive;
}

Camera& SceneCamera() {
  if (Camera* camera = Gestures::Instance().GetCamera()) return *camera;
  for (const Handle<Camera>& camera : Camera::All()) {
    // A camera that draws into a texture does not show its picture on the screen directly, so its
    // pixels are not those of a finger.
    if (camera->IsActiveAndEnabled() && !camera->TargetTexture()) return *camera;
  }
  throw MissingTarget("there is no camera");
}

Camera& CameraShowing(const Node& node) {
  Camera* camera = Canvas::CameraOf(node);
  return camera ? *camera : SceneCamera();
}

std::optional<Rect> ShownArea(Node& node) {
  constexpr float kFaintest = 0.02f;
  std::optional<Rect> area;
  for (const auto& renderer : node.AllInChildren<Renderer>()) {
    if (!renderer->IsActiveAndEnabled() || Opacity(*renderer) < kFaintest) continue;
    if (const auto bounds = WorldBoundsOf(*renderer)) {
      Grow(area, CameraShowing(node).WorldToScreen() * *bounds);
    }
  }
  return area;
}

}  // namespace kivo
