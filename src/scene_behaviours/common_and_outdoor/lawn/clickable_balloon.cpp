/*
 * Bursts single balloons of a bunch and lets them grow back. The unit takes the tap and sends out
 * the collider that was hit; every balloon hears this and compares it with its own. The one that
 * matches runs a routine that hides it, waits, and scales it up from nothing, with whole_ blocking
 * further bursts until it has its full size.
 */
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

// It stays away for two such waits, each of them ended a frame later.
constexpr float kSecondsGone = 1;

}  // namespace

void ClickableBalloon_CB::SetUp() {
  const std::string& styles = CustomBehaviourCfg.relatedStrVals.at(0);
  for (const auto& balloon : At("balloons").Children()) {
    // The count of balloons made so far is the index of this child's digit. For the text "142" the
    // third child reads '2' at index 2 and gets style 2. A text with fewer digits than there are
    // children makes at() throw.
    const int style = styles.at(allBalloons.size()) - '0';
    allBalloons.push_back(std::make_unique<BalloonItem>(*balloon, style));
  }
  WhenClicked([](const KivoGesture& gesture) {
    Events().dispatch(HVGameEvent::TRIGGER_CLICKABLE_BALLOON, gesture.FirstCollider);
  });
}

void ClickableBalloon_CB::Dispose() {
  KivoCustomDecoratorBase::Dispose();
  for (const auto& balloon : allBalloons) balloon->Dispose();
}

ClickableBalloon_CB::BalloonItem::BalloonItem(Node& root, int style)
    : Root(root),
      colBalloon(root.Get<Collider2D>()),
      spBalloon(root.Get<SpriteRenderer>()),
      OriginScale(root.LocalScale()) {
  spBalloon->SetSprite(Sprite::Load(fmt::format("{}Caodi_qiqiu_{}", IMG_PATH, style)));
  ListenUnpacked(this, HVGameEvent::TRIGGER_CLICKABLE_BALLOON,
                 Bind(this, &BalloonItem::OnClickBalloonHandle));
}

void ClickableBalloon_CB::BalloonItem::OnClickBalloonHandle(Handle<Collider2D> tapped) {
  if (whole_ && tapped == colBalloon) StartRoutine(this, BalloonRoutine());
}

Routine ClickableBalloon_CB::BalloonItem::BalloonRoutine() {
  whole_ = false;
  spBalloon->SetEnabled(false);
  colBalloon->SetEnabled(false);
  Interaction().PlayExplodeEffAtPos(Root->Position());
  PlaySound(Random().Pick(BalloonBlowupAudios));

  for (int wait = 0; wait < 2; ++wait) {
    co_await WaitRealSeconds(kSecondsGone);
    co_await NextFrame();
  }
  // Shrunk before the sprite is enabled, so that it does not show at full size before it grows.
  Root->SetLocalScale(Vec2(0));
  spBalloon->SetEnabled(true);
  spBalloon->SetColor(OriginColor);  // Whatever tinted it before, it grows back untinted.
  // The player may have left meanwhile, and smoke would show in whatever place is on the screen.
  if (Root->IsActiveInHierarchy()) Interaction().PlaySmokeEffAtPos(Root->Position());
  // The balloon takes taps again only when the tween completes, about 2.7 seconds and two frames
  // after the burst: two waits of 1 second and 0.7 of growing.
  TweenScale(this, *Root, OriginScale, SCALE_DURATION).SetEase(Ease::Linear).OnComplete([this] {
    colBalloon->SetEnabled(true);
    whole_ = true;
  });
}

}  // namespace kivo
