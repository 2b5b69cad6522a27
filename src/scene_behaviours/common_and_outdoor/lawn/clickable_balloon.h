#pragma once

#include <memory>
#include <vector>

#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

class SpriteRenderer;

// A bunch of balloons, the children of its node "balloons". Each bursts at a tap and grows back.
// The row's first text has one digit for each of them: its style, 1 to 9.
class ClickableBalloon_CB final : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;
  void Dispose() override;

 private:
  class BalloonItem final : public Object {
   public:
    static constexpr std::string_view IMG_PATH = "images/kivoscene/lawn/";
    static constexpr float SCALE_DURATION = 0.7f;
    static constexpr Color OriginColor{1, 1, 1, 1};

    BalloonItem(Node& root, int style);
    void Dispose() { Retire(); }

   private:
    void OnClickBalloonHandle(Handle<Collider2D> tapped);
    Routine BalloonRoutine();

    Handle<Node> Root;
    Handle<Collider2D> colBalloon;
    Handle<SpriteRenderer> spBalloon;
    Vec2 OriginScale;
    bool whole_ = true;
  };

  std::vector<std::unique_ptr<BalloonItem>> allBalloons;
};

}  // namespace kivo
