#include "scene_behaviours/common_and_outdoor/lawn/clickable_balloon.h"

#include <fmt/format.h>

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "host/audio/audio_module.h"
#include "host/audio/sounds.h"
#include "host/tables/rows.h"

namespace kivo {
namespace {

constexpr float kSecondsGone = 2;

}  // namespace

void ClickableBalloon_CB::SetUp() {
  const std::string& styles = CustomBehaviourCfg.relatedStrVals.at(0);
  for (const auto& balloon : At("balloons").Children()) {
    const int style = styles.at(allBalloons_.size()) - '0';
    allBalloons_.push_back(std::make_unique<BalloonItem>(*balloon, style));
  }
  WhenClicked([](const KivoGesture& gesture) {
    Events().dispatch(HVGameEvent::TRIGGER_CLICKABLE_BALLOON, gesture.FirstCollider);
  });
}

void ClickableBalloon_CB::Dispose() {
  KivoCustomDecoratorBase::Dispose();
  allBalloons_.clear();
}

ClickableBalloon_CB::BalloonItem::BalloonItem(Node& root, int style)
    : root_(root),
      colBalloon_(root.Get<Collider2D>()),
      spBalloon_(root.Get<SpriteRenderer>()),
      originScale_(root.LocalScale()) {
  spBalloon_->SetSprite(Sprite::Load(fmt::format("images/kivoscene/lawn/Caodi_qiqiu_{}", style)));
  ListenUnpacked(this, HVGameEvent::TRIGGER_CLICKABLE_BALLOON,
                 Bind(this, &BalloonItem::OnClickBalloonHandle));
}

void ClickableBalloon_CB::BalloonItem::OnClickBalloonHandle(Handle<Collider2D> tapped) {
  if (whole_ && tapped == colBalloon_) StartRoutine(this, BurstAndRegrow());
}

Routine ClickableBalloon_CB::BalloonItem::BurstAndRegrow() {
  whole_ = false;
  co_await NextFrame();
  spBalloon_->SetEnabled(false);
  colBalloon_->SetEnabled(false);
  Interaction().PlayExplodeEffAtPos(root_->Position());
  PlaySound(Random().Pick(kBalloonPopSounds));

  co_await WaitRealSeconds(kSecondsGone);
  root_->SetLocalScale(Vec2(0));
  spBalloon_->SetEnabled(true);
  // The player may have left meanwhile, and smoke would show in whatever place is on the screen.
  if (root_->IsActiveInHierarchy()) Interaction().PlaySmokeEffAtPos(root_->Position());
  TweenScale(this, *root_, originScale_, SCALE_DURATION).SetEase(Ease::Linear).OnComplete([this] {
    colBalloon_->SetEnabled(true);
    whole_ = true;
  });
}

}  // namespace kivo
