/*
 * Finds targets that need no knowledge of units or screens: points written with "@", and nodes by
 * their path. A finder gives null for a name it cannot place, while a malformed point throws. The
 * two are registered apart, so the order of the calls sets their order in the list of targets.
 */
#include "drive/node_target.h"
#include "drive/vocabulary.h"
#include "engine/canvas/event_system.h"
#include "engine/draw/camera.h"
#include "engine/physics/raycast.h"

namespace kivo {
namespace {

class PointTarget : public Target {
 public:
  explicit PointTarget(Vec2 pixel) : pixel_(pixel) {}

  Rect Area() const override { return {pixel_, pixel_}; }
  // A bare point has nothing that could cover it, so no touch is refused.
  bool IsTouchedAt(Vec2) const override { return true; }

 private:
  Vec2 pixel_;
};

// Any pixel with neither canvas nor collider under it.
class EmptyTarget : public Target {
 public:
  Rect Area() const override { return ScreenRect(); }
  bool IsTouchedAt(Vec2 pixel) const override {
    return !EventSystem::Raycast(pixel) && !Raycast(Ray{SceneCamera().ScreenToWorldPoint(pixel)});
  }
};

std::unique_ptr<Target> FindPoint(const std::string& name, Stage& stage) {
  if (!name.starts_with('@')) return nullptr;
  const std::string point = name.substr(1);
  // Compared before the marks, so a mark called "empty" cannot be reached.
  if (point == "empty") return std::make_unique<EmptyTarget>();
  const auto mark = stage.marks.find(point);
  // A mark wins over coordinates; "@50%,20" is otherwise read as X,Y.
  return std::make_unique<PointTarget>(
      mark != stage.marks.end() ? mark->second : ParsePixels(point, "a point that is no mark"));
}

std::unique_ptr<Target> FindNode(const std::string& name, Stage&) {
  Node* node = SearchPath(nullptr, name);
  return node ? std::make_unique<NodeTarget>(*node) : nullptr;
}

}  // namespace

void AddPointTargets(Vocabulary& vocabulary) { vocabulary.targets.push_back(FindPoint); }

void AddNodeTargets(Vocabulary& vocabulary) { vocabulary.targets.push_back(FindNode); }

}  // namespace kivo
