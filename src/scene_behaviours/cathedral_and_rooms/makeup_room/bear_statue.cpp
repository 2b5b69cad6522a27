/*
 * The statue and the table's print meet through UPDATE_BEARPRINT_STATE. Taps step the bear through
 * its dances, and the rise needs both the target dance and a shown print, in either order. The end
 * of the rise goes out as another event.
 */
#include "scene_behaviours/cathedral_and_rooms/makeup_room/bear_statue.h"

#include "engine/physics/collider.h"
#include "host/audio/audio_module.h"
#include "interaction/kinds/name_of.h"
#include "scene_behaviours/first_in.h"

namespace kivo {
namespace {

constexpr int kStatueRisesSound = 24002;

}  // namespace

void MakeupBearStatue_CB::SetUp() {
  trsMain = At("main");
  dbBear = FirstIn<Armature>(Root());
  amtBear = At<Animator>();
  dbBear->OnComplete.Add(Bind(this, [this](const std::string& animation) {
    ifCurAnimFinish = true;
    RiseIfPrintShows(animation);
  }));
  WhenClicked(&MakeupBearStatue_CB::OnClickHandle);
  // The print may appear after the dance was started, so the last started dance is checked here,
  // even if it is still playing.
  Listen(HVGameEvent::UPDATE_BEARPRINT_STATE, [this](bool shown) {
    ifTriggered = shown;
    RiseIfPrintShows(curDbAnim);
  });
  ChangeBearState(EBearState::idle);
}

void MakeupBearStatue_CB::OnClickHandle() {
  // Taking the flag makes a tap during a dance do nothing; the armature's completion sets it
  // again.
  if (!std::exchange(ifCurAnimFinish, false)) return;
  // The fifth tap has index 4 and plays "dj2_4"; the seventh has 6 % 6 = 0 and plays "dj1" again.
  curDbAnim = BearAnims[index++ % BearAnims.size()];
  dbBear->Play(curDbAnim, 1);
}

void MakeupBearStatue_CB::RiseIfPrintShows(std::string_view dance) {
  if (ifTriggered && dance == TARGET_ANIM && bearState != EBearState::move) {
    ChangeBearState(EBearState::move);
  }
}

void MakeupBearStatue_CB::ChangeBearState(EBearState state) {
  bearState = state;
  amtBear->SetTrigger(NameOf(state));
  if (state == EBearState::move) PlaySound(kStatueRisesSound);
  Run(ShowBearRoutine());
}

// One runs for each change of state, so the end of the rise is announced twice: a doubled flare.
Routine MakeupBearStatue_CB::ShowBearRoutine() {
  while (!amtBear->Finished(NameOf(EBearState::move))) co_await NextFrame();
  Events().dispatch(HVGameEvent::BEAR_STATUE_MOVEUP_FINISHED);
}

void MakeupTableBearPrint_CB::SetUp() {
  goBearPrint = At("bearprint");
  goBearPrint->SetActive(false);
  colMirror = At<Collider2D>("mirror");
  psFlare = At<ParticleSystem>("flare");
  psFlare->Stop();
  WhenClicked([this](KivoGesture& gesture) {
    if (gesture.FirstCollider == colMirror) ChangeBearPrintState(!goBearPrint->IsActive());
  });
}

// Hits beside the mirror don't select the table.
bool MakeupTableBearPrint_CB::CanBeSelected(const UnitHit& current, std::span<const UnitHit>) {
  return current.value.Is(colMirror);
}

void MakeupTableBearPrint_CB::ChangeBearPrintState(bool shown) {
  goBearPrint->SetActive(shown);
  psFlare->SetPlaying(shown);
  Events().dispatch(HVGameEvent::UPDATE_BEARPRINT_STATE, shown);
}

}  // namespace kivo
