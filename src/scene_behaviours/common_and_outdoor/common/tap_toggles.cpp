/*
 * Answers taps with small changes of look: a next picture, an animation played once, a node shown
 * or hidden, particles or animators started and stopped. Units that can also be dragged note a
 * drag between touch and click, so that the click at its end is not taken for a tap. Where a
 * change takes time, a flag or a running routine holds off further taps.
 */
#include "scene_behaviours/common_and_outdoor/common/tap_toggles.h"

#include "host/audio/audio_module.h"
#include "host/modules/assetbundle_module.h"
#include "scene_behaviours/first_in.h"

namespace kivo {
namespace {

// The places of a tapped armature's sounds in its row.
enum RowSound { kStartSound, kEndSound };

constexpr float kSecondsBetweenStars = 0.15f;

}  // namespace

void ClickChangeImg_CB::SetUp() {
  spTarget = At<SpriteRenderer>("target");
  WhenClicked(&ClickChangeImg_CB::ShowNext);
}

void ClickChangeImg_CB::ShowNext() {
  // The index is taken before the count goes up: the first tap shows picture 0, and the fourth
  // gives 3 % 3 = 0 again. A picture is loaded when it is first shown and then kept.
  const std::size_t index = curSpInd++ % TargetImgPath.size();
  SpriteRef& sprite = SpriteDict[index];
  if (!sprite) {
    sprite = AssetbundleModule::LoadAsset<Sprite>(std::string(ImgPath) + TargetImgPath[index]);
  }
  spTarget->SetSprite(sprite);
}

void ClickDBAnimState_CB::SetUp() {
  armature_ = FirstIn<Armature>(Root());
  armature_->OnComplete.Add(Bind(this, &ClickDBAnimState_CB::OnAnimationComplete));
  armature_->Play(LoopAnimation());
  WhenClicked(&ClickDBAnimState_CB::OnClickHandle);
}

void ClickDBAnimState_CB::OnClickHandle(KivoGesture&) {
  // The exchange closes the gate with the same step that tests it. OnAnimationComplete() opens it
  // again when the tap animation ends.
  if (!std::exchange(ifCanClick, false)) return;
  armature_->Play(TapAnimation(), 1);
  PlayRowSound(kStartSound);
}

void ClickDBAnimState_CB::OnAnimationComplete(const std::string& animation) {
  if (animation != TapAnimation()) return;
  ifCanClick = true;
  armature_->Play(LoopAnimation());
  PlayRowSound(kEndSound);
}

void ClickDBAnimState_CB::PlayRowSound(std::size_t index) const {
  const std::vector<int>& sounds = CustomBehaviourCfg.relatedIntVals;
  // The row may list fewer sounds than there are places: with one number, only the start is heard.
  if (index < sounds.size()) PlaySound(sounds[index]);
}

void DragClickEventExt_CB::SetUp() {
  // The flag is cleared at the next touch, not after the click, so the click handler can still
  // read it.
  WhenTouched([this] { ifHasBeenDragged = false; });
  WhenDragStarts([this] { ifHasBeenDragged = true; });
  WhenClicked([this] { TriggerStateHandle(ifHasBeenDragged); });
}

void DragClickShowHide_CB::SetUp() {
  DragClickEventExt_CB::SetUp();
  target = At("target");
}

void DragClickShowHide_CB::TriggerStateHandle(bool dragged) {
  if (!dragged) target->SetActive(!target->IsActive());
}

void ClickPlayEffects_CB::SetUp() {
  psEff = FirstIn<ParticleSystem>(Root(), Inactive::Skip);
  // Starts them off as stopped, so the first tap sets them playing.
  psEff->Stop();
  WhenTouched([this] { ifHasBeenDragged = false; });
  WhenDragStarts([this] { ifHasBeenDragged = true; });
  WhenClicked(&ClickPlayEffects_CB::OnClick);
}

void ClickPlayEffects_CB::OnClick() {
  if (!ifHasBeenDragged) psEff->SetPlaying(!psEff->IsPlaying());
}

void CageStars_CB::SetUp() {
  animators = Root().AllInChildren<Animator>();
  StopStars();
  WhenClicked([this] {
    // A tap while the stars are still starting is dropped; otherwise the remaining steps would
    // switch stars on again after a stop.
    if (!switching_.IsRunning()) switching_ = Run(Switch());
  });
}

Routine CageStars_CB::Switch() {
  starState = !starState;
  co_await NextFrame();
  if (!starState) co_return StopStars();
  // The wait comes before each star: four of them start after about 0.15, 0.30, 0.45 and 0.60
  // seconds.
  for (const Handle<Animator>& star : animators) {
    co_await WaitSeconds(kSecondsBetweenStars);
    star->SetEnabled(true);
  }
}

void CageStars_CB::StopStars() {
  for (const Handle<Animator>& star : animators) star->SetEnabled(false);
}

}  // namespace kivo
