/*
 * Builds the ready-made tweens on Tween::Start. Most go through TweenProperty, which takes a
 * getter and a setter, reads the start value at the tween's first step and from then on sets a mix
 * of start and end. A tween in a sequence therefore goes on from where the part before it left the
 * target. The path tween follows the same pattern with a Path in place of the mix.
 */
#include "engine/animation/tweens.h"

#include "engine/canvas/rect_transform.h"
#include "engine/draw/renderer.h"
#include "engine/scene/node.h"

namespace kivo {
namespace {

// A tween is never stepped once its target is gone, so `get` and `set` may refer to the target.
template <class Value, class Get, class Set>
Tween TweenProperty(const Object* owner, const Object& target, Value to, float seconds, Get get,
                    Set set) {
  // The inner function keeps `from` for all passes, so a looping tween starts each pass at the
  // same value. At progress 1 it sets `to` itself, so rounding cannot leave the target slightly
  // off.
  return Tween::Start(owner, &target, seconds, [=] {
    return
        [=, from = get()](float progress) { set(progress == 1 ? to : Lerp(from, to, progress)); };
  });
}

}  // namespace

Tween TweenPosition(const Object* owner, Node& node, Vec3 to, float seconds) {
  return TweenProperty(
      owner, node, to, seconds, [&node] { return node.Position(); },
      [&node](Vec3 position) { node.SetPosition(position); });
}

Tween TweenLocalPosition(const Object* owner, Node& node, Vec3 to, float seconds) {
  return TweenProperty(
      owner, node, to, seconds, [&node] { return node.LocalPosition(); },
      [&node](Vec3 position) { node.SetLocalPosition(position); });
}

Tween TweenLocalY(const Object* owner, Node& node, float to, float seconds) {
  return TweenProperty(
      owner, node, to, seconds, [&node] { return node.LocalPosition().y; },
      [&node](float y) { node.SetLocalPosition(Vec2(node.LocalPosition().x, y)); });
}

Tween TweenScale(const Object* owner, Node& node, Vec2 to, float seconds) {
  return TweenProperty(
      owner, node, to, seconds, [&node] { return node.LocalScale(); },
      [&node](Vec2 scale) { node.SetLocalScale(scale); });
}

Tween TweenAnchoredPosition(const Object* owner, Node& node, Vec2 to, float seconds) {
  // The rect is looked up at the call, not at the first step, so the node must have it by then and
  // keep it while the tween runs.
  RectTransform& rect = RectOf(node);
  return TweenProperty(
      owner, node, to, seconds, [&rect] { return rect.AnchoredPosition(); },
      [&rect](Vec2 position) { rect.SetAnchoredPosition(position); });
}

Tween TweenAnchoredY(const Object* owner, Node& node, float to, float seconds) {
  RectTransform& rect = RectOf(node);
  return TweenProperty(
      owner, node, to, seconds, [&rect] { return rect.AnchoredPosition().y; },
      [&rect](float y) { rect.SetAnchoredPosition(Vec2(rect.AnchoredPosition().x, y)); });
}

// This sets the alpha too. If TweenAlpha runs on the same renderer, whichever is stepped later
// decides the alpha.
Tween TweenColor(const Object* owner, Renderer& renderer, Color to, float seconds) {
  return TweenProperty(
      owner, renderer, to, seconds, [&renderer] { return renderer.GetColor(); },
      [&renderer](Color color) { renderer.SetColor(color); });
}

Tween TweenAlpha(const Object* owner, Renderer& renderer, float to, float seconds) {
  // Each step takes the renderer's present colour and replaces only its alpha, so other changes of
  // colour last.
  return TweenProperty(
      owner, renderer, to, seconds, [&renderer] { return renderer.GetColor().a; },
      [&renderer](float alpha) { renderer.SetColor(renderer.GetColor().WithAlpha(alpha)); });
}

Tween TweenValue(const Object* owner, float from, float to, float seconds,
                 std::function<void(float)> set) {
  // The owner doubles as the target and must not be null. Here the start is fixed by the caller:
  // from 10 to 20, progress 0.25 gives 12.5.
  return TweenProperty(
      owner, *owner, to, seconds, [from] { return from; }, std::move(set));
}

Tween TweenLocalPath(const Object* owner, Node& node, std::vector<Vec3> points, float seconds,
                     PathType type, Facing facing) {
  // Mutable because the first step adds the start to its own copy of the points and then moves
  // them into the path. That works because a tween calls this function only once, even when it
  // loops.
  return Tween::Start(owner, &node, seconds, [=, &node]() mutable {
    // With no points given, the path is this one place and the node stays there.
    points.insert(points.begin(), node.LocalPosition());
    return [&node, facing, path = Path(std::move(points), type)](float progress) {
      node.SetLocalPosition(path.At(progress));
      // The heading replaces the node's local rotation and is not added to the one it had.
      if (facing == Facing::AlongPath) node.SetLocalRotation(path.HeadingAt(progress));
    };
  });
}

}  // namespace kivo
