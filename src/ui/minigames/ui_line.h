#pragma once

#include <array>

#include "engine/canvas/pointer.h"
#include "ui/panels/ui_base.h"

namespace kivo {

// Four lines, each to be turned about its pivot until it points at its goal.
class UILine final : public Panel<UIPanelID::Line> {
 public:
  void OnInit() override;
  void OnClose() override;

  int connectCount = 0;  // The lines that are aligned.

 private:
  class LineItem : public Object {
   public:
    static constexpr float DIFFERENCE = 10;  // Degrees.

    // Takes a node with the children "line", "pos" (the goal) and "finish".
    void Init(Node& root);

   private:
    float PointerAngle(const PointerData& data) const;
    float AngleTo(Vec2 worldPoint) const;
    void OnDragBegin(Node&, const PointerData& data);
    void OnDragging(Node&, const PointerData& data);
    void Finish();

    Handle<Node> line, pos, finish;
    float angle = 0;  // Towards the goal.
    float lastAngle = 0;
  };

  void OnLineFinished() { ++connectCount; }

  std::array<LineItem, 4> lines;
};

}  // namespace kivo
