#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/actor.h"

namespace kivo {

class RectTransform;

// Places the active children of its node that have a rectangle, in order from the top left, at the
// end of every frame.
class LayoutGroup : public Actor {
 public:
  void Load(const Fields& fields) override;
  void LateUpdate() override { Arrange(); }

  // Places the children now, after sizing the node if it has a SizeFitter.
  void Arrange();

 protected:
  using Items = std::vector<RectTransform*>;

  // The size of the block that the items make when `room` is there for them.
  virtual Vec2 Measure(const Items& items, Vec2 room) const = 0;
  // Puts the items into the block, given in the node's own units.
  virtual void Fill(const Items& items, const Rect& block) const = 0;

  // Moves an item so that its top left corner is at `corner`.
  static void Place(RectTransform& item, Vec2 corner);

  Vec2 spacing_{};
  Vec2 align_{0.5f, 1};

 private:
  Vec2 padding_{};
  Items items_;  // Valid within Arrange only; kept for its storage.
};

// A column of items, each at its own size.
class VerticalLayout : public LayoutGroup {
 protected:
  Vec2 Measure(const Items& items, Vec2 room) const override;
  void Fill(const Items& items, const Rect& block) const override;
};

// Rows of equal cells; each item is given the cell's size.
class GridLayout : public LayoutGroup {
 public:
  void Load(const Fields& fields) override;

 protected:
  Vec2 Measure(const Items& items, Vec2 room) const override;
  void Fill(const Items& items, const Rect& block) const override;

 private:
  Vec2 cell_{100};
  int columns_ = 0;  // 0: as many as fit.
};

// Makes the node of a LayoutGroup just large enough for its children.
class SizeFitter : public Component {
 public:
  void Load(const Fields& fields) override;

  bool fitsWidth = false;
  bool fitsHeight = true;
};

}  // namespace kivo
