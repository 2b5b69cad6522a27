/*
 * A tap turns the fountain on or off: one of two colliders is enabled at a time, so the collider
 * that was hit tells which way to go. The change fades over one second, and listeners are told of
 * the state by event, also on each load.
 */
#include "scene_behaviours/cathedral_and_rooms/hidden_room/fountain.h"

#include "engine/animation/tweens.h"

namespace kivo {
namespace {

constexpr int kWaterSound = 26003;

}  // namespace

void HiddenroomFountain_CB::SetUp() {
  colOrigin = At<Collider2D>("origin");
  colChange = At<Collider2D>("change");
  rOrigin = At("origin").AllInChildren<Renderer>(Inactive::Include);
  rChange = At("change").AllInChildren<Renderer>(Inactive::Include);
  WhenClicked(&HiddenroomFountain_CB::OnClickHandle);
  OnEveryLoad([this] {
    Announce();
    fallClip.Play(kWaterSound);
  });
  // Setting the state at once blends "origin" fully in and announces false.
  ChangeFountainState(false, true);
  fallClip.Play(kWaterSound);
}

void HiddenroomFountain_CB::Dispose() {
  KivoCustomDecoratorBase::Dispose();
  fallClip.Stop();
}

void HiddenroomFountain_CB::OnClickHandle(const KivoGesture& gesture) {
  const bool running = gesture.FirstCollider == colOrigin;
  if (ifCanChange && running != fountainState) ChangeFountainState(running, false);
}

void HiddenroomFountain_CB::ChangeFountainState(bool running, bool immediately) {
  fountainState = running;
  colChange->SetEnabled(running);
  // The colliders swap before the fade, but ifCanChange keeps taps out until it ends.
  colOrigin->SetEnabled(!running);
  const float rest = running ? 0 : 1;
  if (immediately) {
    Blend(rest);
    Announce();
    return;
  }

  // The giraffe comes with the first drop of water, and stays until the last.
  ifCanChange = false;
  // Turning on runs from 1 down to 0, turning off from 0 up to 1.
  TweenValue(this, 1 - rest, rest, ANIM_DURATION, [this](float value) {
    Blend(value);
  }).OnComplete([this] {
    ifCanChange = true;
    if (!fountainState) Announce();
  });
  if (running) Announce();
}

void HiddenroomFountain_CB::Blend(float rest) {
  for (const auto& renderer : rOrigin) renderer->SetTint({1, 1, 1, rest});
  for (const auto& renderer : rChange) renderer->SetTint({1, 1, 1, 1 - rest});
}

void HiddenroomFountain_CB::Announce() const {
  Events().dispatch(HVGameEvent::HIDDENROOM_FOUNTAIN_STATE_UPDATE, fountainState);
}

}  // namespace kivo
