#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/draw/sprite.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"
#include "scene_behaviours/common_and_outdoor/ready_room/rat_item.h"

namespace kivo {

class Animator;
class SpriteRenderer;

// The whack-a-mole machine. Its button starts a round, in which the child drags the hammer over the
// moles that pop up. A round that ends with enough hits opens the mole door.
class WhacAMole_CB final : public KivoCustomDecoratorBase {
 public:
  static constexpr int SCORE_THRESHOULD = 10;
  static constexpr float TOTAL_GAME_TIME = 15;  // Real seconds.

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;
  void Dispose() override;

  // Ends the round.
  void StateReset() override { process = Step::End; }
  // Keeps one more order free at the top.
  void ReOrder(int baseOrder, bool ifSaveOrder) override;

 private:
  enum class Step { Waiting, Start, Running, End };

  // Where the hammer lay before it was first picked up.
  struct HammerHome {
    Vec3 position{};
    int order = 0;
  };

  void OnClickHandle(const KivoGesture& gesture);
  Routine Play();
  void StartRound();
  void PopUpWhenDue();
  void EndRound();
  void ShowIdle();
  void SetScore(int score);

  void OnDragStart(const KivoGesture& gesture);
  void OnDrag(const KivoGesture& gesture);
  void OnDragEnd(const KivoGesture& gesture);
  void KickNearbyRat();

  Routine Blink();
  void ShiftLights();

  Handle<Node> trsHandle;
  Handle<Animator> amtHandle;
  Handle<SpriteRenderer> spHandle;
  Handle<Collider2D> colHandle;
  Handle<Animator> amtHeart;
  Handle<Animator> amtBtn;
  Handle<Collider2D> colBtn;
  Handle<Node> trsLights;
  std::vector<std::unique_ptr<RatItem>> AllRat;
  std::vector<Handle<SpriteRenderer>> spLights;
  // The colours that the lights go through.
  std::vector<SpriteRef> AllLightSprites;

  Step process = Step::Waiting;
  int CurScore = 0;
  bool ifGaming = false;
  double roundEnd_ = 0;
  std::optional<double> nextPopUp_;

  Vec2 DragStartPos{};
  Vec3 DragStartKivoPos{};
  std::optional<HammerHome> home_;
};

}  // namespace kivo
