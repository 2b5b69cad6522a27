#pragma once

#include <functional>
#include <vector>

#include "engine/animation/path.h"
#include "engine/animation/tween.h"

namespace kivo {

class Node;
class Renderer;

// Each call starts a tween from the target's present value to `to`. It ends with `owner`.

Tween TweenPosition(const Object* owner, Node& node, Vec3 to, float seconds);
Tween TweenLocalPosition(const Object* owner, Node& node, Vec3 to, float seconds);
// Leaves x and z to whoever else moves the node.
Tween TweenLocalY(const Object* owner, Node& node, float to, float seconds);
Tween TweenScale(const Object* owner, Node& node, Vec2 to, float seconds);

// For canvas nodes.
Tween TweenAnchoredPosition(const Object* owner, Node& node, Vec2 to, float seconds);
Tween TweenAnchoredY(const Object* owner, Node& node, float to, float seconds);

// The renderer's own colour; canvas images and texts are renderers too.
Tween TweenColor(const Object* owner, Renderer& renderer, Color to, float seconds);
Tween TweenAlpha(const Object* owner, Renderer& renderer, float to, float seconds);

// Gives `set` a number that runs from `from` to `to`.
Tween TweenValue(const Object* owner, float from, float to, float seconds,
                 std::function<void(float)> set);

enum class Facing { Unchanged, AlongPath };

// From the node's local position through `points`. Along the path, its +x axis looks ahead.
Tween TweenLocalPath(const Object* owner, Node& node, std::vector<Vec3> points, float seconds,
                     PathType type, Facing facing = Facing::Unchanged);

}  // namespace kivo
