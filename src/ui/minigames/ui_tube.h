#pragma once

#include <array>
#include <optional>

#include "engine/draw/sprite.h"
#include "ui/panels/ui_base.h"

namespace kivo {

class CEvent;
class LineRenderer;
struct PointerData;

// The toy car's engine: the child joins the two ends of each of four tubes, which unlocks the car.
class UITube final : public Panel<UIPanelID::Tube> {
 public:
  void OnInit() override;
  void OnShow(const PanelArgs& args) override;
  void OnClose() override;

 private:
  // Draws a line from either end to one finger, until that comes near the other end.
  class TubeItem final : public Object {
   public:
    static constexpr int VTS = 30;  // Points in each half of the line.
    static constexpr float DIS = 0.3f;
    static constexpr float LINEWITH = 0.2f;

    void Init(Node& root, SpriteRef lineTexture);

   private:
    void OnDragBegin(Node& end, const PointerData& data);
    void OnDragging(Node&, const PointerData& data);
    void OnDragEnd(Node&, const PointerData& data);
    // An S that leaves the start, and reaches `tip`, level.
    void DrawLine(Vec2 tip);

    Handle<Node> transform;
    Handle<LineRenderer> lineRenderer;
    SpriteRef texture;
    Vec2 startPoint{};
    Vec2 endPoint{};
    std::optional<int> pointer_;
  };

  void ConnectOver(const CEvent& e);
  void PlayStar(Vec2 position);
  Routine Finish();

  int connectCount = 0;
  RoutineHandle finishing_;
  std::array<TubeItem, 4> lines;
};

}  // namespace kivo
