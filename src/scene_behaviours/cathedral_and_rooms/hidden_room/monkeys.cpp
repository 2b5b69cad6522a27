/*
 * Each monkey writes its dance state to a shared map and sends an event. Only the leader, the
 * first to be set up, listens and plays or stops the sound for them all.
 */
#include "scene_behaviours/cathedral_and_rooms/hidden_room/monkeys.h"

#include <algorithm>

#include "scene_behaviours/first_in.h"

namespace kivo {

void HiddenRoomMonkey_CB::SetUp() {
  dbAnim = FirstIn<Armature>(Root());
  WhenClicked([this] { ChangeMonkeyState(!monkeyState); });
  if (FirstInd == KivoIndex()) LeadTheBand();
  ChangeMonkeyState(false);
}

void HiddenRoomMonkey_CB::Dispose() {
  KivoCustomDecoratorBase::Dispose();
  audioClip.Stop();
}

void HiddenRoomMonkey_CB::ChangeMonkeyState(bool dancing) {
  monkeyState = dancing;
  dbAnim->FadeIn(dancing ? DJ_ANIM_NAME : HD_ANIM_NAME, FADE_DURATION);
  // The map is written before the event goes out, because the leader's handler reads it.
  AllMonkeyStat[UnitIndex()] = dancing;
  Events().dispatch(HVGameEvent::HIDDENROOM_MONKEY_STATE_UPDATE);
}

void HiddenRoomMonkey_CB::LeadTheBand() {
  FirstInd = UnitIndex();
  Listen(HVGameEvent::HIDDENROOM_MONKEY_STATE_UPDATE, &HiddenRoomMonkey_CB::UpdateMonkeyState);
  // Each load checks again, so a sound that StateReset stopped returns if all still dance.
  OnEveryLoad([this] {
    ifCanValidate = true;
    Events().dispatch(HVGameEvent::HIDDENROOM_MONKEY_STATE_UPDATE);
  });
}

void HiddenRoomMonkey_CB::UpdateMonkeyState() {
  if (!ifCanValidate) return;
  const auto dances = [](const auto& monkey) { return monkey.second; };
  if (std::all_of(AllMonkeyStat.begin(), AllMonkeyStat.end(), dances)) {
    audioClip.Play(TargetAudioId);
  } else {
    audioClip.Stop();
  }
}

}  // namespace kivo
