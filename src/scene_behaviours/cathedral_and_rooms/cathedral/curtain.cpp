/*
 * Swaps the open and closed pictures of the curtain and moves the related units between their own
 * places and HidePos. Both the first load and each tap go through ChangeCurtainState, which uses
 * the positions saved in RelatedUnits.
 */
#include "scene_behaviours/cathedral_and_rooms/cathedral/curtain.h"

#include <algorithm>

#include "host/audio/audio_module.h"
#include "scene_behaviours/cathedral_and_rooms/cathedral/cathedral_sounds.h"

namespace kivo {

void CathedralCurtain_CB::SetUp() {
  goOn = At("on");
  goOff = At("off");
  WhenClicked(&CathedralCurtain_CB::OnClickCurtainHandle);
  OnFirstLoad(&CathedralCurtain_CB::OnSceneLoadedHandle);
}

void CathedralCurtain_CB::OnSceneLoadedHandle() {
  for (const auto& [index, unit] : UnitInScene()->SceneUnitDict()) {
    if (std::ranges::count(RelatedUnitIds, unit->ConfigId()) > 0) {
      RelatedUnits[index] = unit->Root().Position();
    }
  }
  // This must follow the loop: closing moves the units to HidePos, and that would otherwise be
  // saved as their home.
  ChangeCurtainState(ECurtainState::Off);
}

void CathedralCurtain_CB::OnClickCurtainHandle() {
  ChangeCurtainState(curtainState == ECurtainState::Off ? ECurtainState::On : ECurtainState::Off);
  PlaySound(kCathedralCurtainSound);
}

void CathedralCurtain_CB::ChangeCurtainState(ECurtainState state) {
  const bool open = state == ECurtainState::On;
  curtainState = state;
  goOff->SetActive(!open);
  goOn->SetActive(open);
  for (const auto& [index, home] : RelatedUnits) {
    // Units are looked up afresh by index, and one that is no longer found is skipped.
    if (IKivoUnit* unit = FindUnit(index)) unit->Root().SetPosition(open ? home : HidePos);
  }
}

}  // namespace kivo
