#pragma once

#include <string>
#include <vector>

#include "engine/canvas/pointer.h"
#include "engine/core/delegate.h"
#include "engine/scene/component.h"

namespace kivo {

// Turns the pointer events of a canvas element into signals, and plays the click sound. It can pass
// presses on to a listener that lies under the element; a depth of 1 passes nothing.
class UUIEventMultListener final : public Component, public IPressHandler, public IDragHandler {
 public:
  // The node's listener; one that is there already keeps its settings. A new one looks for another
  // listener among the next `num` - 1 elements under the pointer, or among all for a negative one.
  static UUIEventMultListener& Get(Node& go, int num = 1, bool ifPlayCommonAudio = true);
  // The same, but a new one passes presses on only to elements of these names.
  static UUIEventMultListener& Get(Node& go, std::vector<std::string> names);

  // Each is called with the listener's own node, and holds one action: setting it replaces the one
  // before. Only OnClick brings the sound.
  using Handler = Delegate<void(Node&)>;
  using HandlerWithData = Delegate<void(Node&, const PointerData&)>;
  Handler OnClick, OnDown, OnUp, OnDragBegin, OnDragging, OnDragEnd;
  HandlerWithData OnClickRetData, OnDownWithData;
  HandlerWithData OnBeginDragWithData, OnDragWithData, OnDragEndWithData;

  void OnPointerClick(const PointerData& data) override;
  void OnPointerDown(const PointerData& data) override;
  void OnPointerUp(const PointerData& data) override;
  void OnBeginDrag(const PointerData& data) override;
  void OnDrag(const PointerData& data) override;
  void OnEndDrag(const PointerData& data) override;

 private:
  void PassDown(PointerEvent event, const PointerData& data) const;

  int layerNum = 1;
  std::vector<std::string> layerNames;
  bool ifPlayCommonAudio = true;
};

// The same for drags only, which it passes on to each of the next `num` - 1 elements.
class UUDragEventMultListener final : public Component, public IDragHandler {
 public:
  static UUDragEventMultListener& Get(Node& go, int num);

  // One action each, as above.
  UUIEventMultListener::HandlerWithData OnBeginDragWithData, OnDragWithData, OnEndDragWithData;

  void OnBeginDrag(const PointerData& data) override;
  void OnDrag(const PointerData& data) override;
  void OnEndDrag(const PointerData& data) override;

 private:
  void Raise(const UUIEventMultListener::HandlerWithData& action, PointerEvent event,
             const PointerData& data) const;

  int layerNum = 1;
};

// Makes a node a button, with the click sound, for as long as the handler's owner lives.
void WhenClicked(Node& button, Delegate<void()> handler);

}  // namespace kivo
