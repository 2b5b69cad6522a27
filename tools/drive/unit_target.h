#pragma once

#include <string_view>
#include <vector>

#include "drive/node_target.h"

namespace kivo {

class Collider2D;
class IKivoUnit;
struct kivoSceneItem;

// A unit of the location, or a node of its view. A finger touches it where the game would pick it.
class UnitTarget : public NodeTarget {
 public:
  UnitTarget(IKivoUnit& unit, Node& node);

  // Around its own colliders, without those of what it holds.
  Rect Area() const override;
  // The middle of where a holder or catcher takes things.
  Vec2 Goal() const override;
  // Where its drop point will be once it hangs from the finger.
  Vec2 CarriedPoint(Vec2 grip) const override;
  bool IsTouchedAt(Vec2 pixel) const override;
  void BringIntoView(Stage& stage, std::optional<int> carrying) override;

  IKivoUnit& Unit() const;

 private:
  Node* PickInScene(Vec2 pixel) const override;

  Handle<IKivoUnit> unit_;
};

// The screen box around those of the colliders that are in use on or below `node`.
std::optional<Rect> ScreenAreaOf(const std::vector<Handle<Collider2D>>& colliders,
                                 const Node& node);

// The units that go by a content name or its last segments, oldest first: those of the location
// that is shown or, if it has none, those that are in no location.
std::vector<IKivoUnit*> UnitsNamed(std::string_view name);

// The location whose backdrop, or a folder above that, has the name. Throws MissingTarget if none.
const kivoSceneItem& LocationNamed(std::string_view name);

}  // namespace kivo
