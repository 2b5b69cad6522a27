#pragma once

#include <algorithm>
#include <compare>
#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace kivo {

class DrawQueue;

// Back to front. The scene's camera draws first; the UI camera then draws the HUD (Default), the
// characters held over it (KivoRoleUI) and the pop-ups.
enum class SortingLayer { Default, KivoRoleUI, PopUp };

// The layer with an enumerator's name, if there is one.
std::optional<SortingLayer> SortingLayerByName(std::string_view name);

// Greater keys are drawn on top. Of equal keys, the later in the hierarchy is.
struct SortKey {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;

  // The same order, on that layer if its own lies below it.
  SortKey NotBelow(SortingLayer floor) const { return {std::max(layer, floor), order}; }

  auto operator<=>(const SortKey&) const = default;
};

// What a node hands down to everything that is drawn on and below it.
struct DrawScope {
  // The key of the nearest canvas. Its graphics all take it; other renderers keep their own order,
  // but never sink below its layer.
  SortKey canvas;
  // Multiplies every colour.
  Color tint;
  // Canvas graphics are cut off outside this box of the world.
  std::optional<Rect> clip;
  // Set it to have all of it sorted among itself and drawn as one thing with this key.
  std::optional<SortKey> group;

  // Narrows the clip to a box of the world.
  void ClipTo(const Rect& box);
};

// A component that the draw pass asks while it is enabled and its node is active.
class DrawComponent : public Component {
 public:
  // Changes how its node and all below it are drawn. Runs for all of a node's components before
  // any of them is queued.
  virtual void Affect(DrawScope&) const {}
  // Renderers and masks put themselves in the queue.
  virtual void Enqueue(DrawQueue&) {}

  DrawComponent* AsDrawComponent() final { return this; }
};

// Something with a place in the drawing order.
// Fields: "order" (0), "sortingLayer" ("Default").
class SortedComponent : public DrawComponent {
 public:
  int SortingOrder() const { return key_.order; }
  void SetSortingOrder(int order) { key_.order = order; }
  void SetSortingLayer(SortingLayer layer) { key_.layer = layer; }
  SortKey Key() const { return key_; }

  void Load(const Fields& fields) override;

 private:
  SortKey key_;
};

// Component "group". What is on and below its node is drawn as one thing, at the group's order;
// the orders inside count only among themselves. Groups nest.
class SortingGroup final : public SortedComponent {
 public:
  void Affect(DrawScope& scope) const override { scope.group = Key(); }
};

}  // namespace kivo
