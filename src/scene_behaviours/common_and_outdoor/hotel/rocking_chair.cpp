/*
 * Polls the two seat holders every frame and switches between rocking and idle only when the
 * answer changes, so the creak and the animation start once per change. The follower reads the
 * seat bone's shift from the chair each frame and adds it to its own starting position. Both do
 * nothing while their unit is not in the scene on show.
 */
#include "scene_behaviours/common_and_outdoor/hotel/rocking_chair.h"

#include "scene_behaviours/first_in.h"

namespace kivo {
namespace {

constexpr int kChairUnit = 14091;
constexpr int kLeftSeatUnit = 14092;
constexpr int kRightSeatUnit = 14093;
constexpr int kCreakSound = 23011;
constexpr std::string_view kSeatBone = "role1";

// Without the first test, a unit in no scene would count as shown whenever there is no current
// scene either.
bool IsInShownScene(const IKivoUnit& unit) {
  return unit.UnitInScene() && unit.UnitInScene() == Interaction().CurScene.Get();
}

bool IsTaken(const Handle<IKivoHolder>& seat) { return seat && !seat->ContainedUnits().IsEmpty(); }

}  // namespace

void HotelRockChair_CB::SetUp() {
  dbAnim = FirstIn<Armature>(Root());
  ChangeChairState(EChairState::Idle);
  // Read after the change to Idle has stopped the animation, since every displacement is measured
  // from this pose.
  BoneOringinPos = dbAnim->BonePosition(kSeatBone);
  OnFirstLoad([this] {
    holderA = FindBehaviour<IKivoHolder>(FindInMyScene(kLeftSeatUnit));
    holderB = FindBehaviour<IKivoHolder>(FindInMyScene(kRightSeatUnit));
  });
  Listen(EGameEvent::ON_SCENE_LOAD_FINISH, [this] {
    ifNotCurSceneShow = !IsInShownScene(*this);
    // Applies the same state again: StateReset stopped the creak but left chairState alone, so the
    // update would see no difference and the chair would rock in silence.
    if (!ifNotCurSceneShow) ChangeChairState(chairState);
  });
  EveryFrame(&HotelRockChair_CB::OnUpdateHandle);
}

void HotelRockChair_CB::StateReset() {
  // Whoever sat down in this very frame must not set off a creak that goes on over the map.
  ifNotCurSceneShow = true;
  chairClip.Stop();
}

Vec2 HotelRockChair_CB::SeatDisplacement() const {
  return dbAnim->BonePosition(kSeatBone) - BoneOringinPos;
}

void HotelRockChair_CB::OnUpdateHandle() {
  if (ifNotCurSceneShow) return;
  const EChairState wanted =
      IsTaken(holderA) || IsTaken(holderB) ? EChairState::Rocking : EChairState::Idle;
  if (wanted != chairState) ChangeChairState(wanted);
}

void HotelRockChair_CB::ChangeChairState(EChairState state) {
  chairState = state;
  if (state == EChairState::Rocking) {
    chairClip.Play(kCreakSound);
    dbAnim->Play(HD_ANIM_NAME);
  } else {
    chairClip.Stop();
    dbAnim->StopAtFrame(HD_ANIM_NAME);
  }
}

void HotelRockChairPosSync_CB::SetUp() {
  OnFirstLoad([this] {
    rockChair = FindBehaviour<HotelRockChair_CB>(FindInMyScene(kChairUnit));
    OriginPos = Root().Position();
  });
  EveryFrame(&HotelRockChairPosSync_CB::OnUpdateHandle);
}

void HotelRockChairPosSync_CB::OnUpdateHandle() {
  if (!rockChair.IsLive() || !IsInShownScene(*this)) return;
  // Added to the fixed start, not to the current position, or the shifts would pile up. With a
  // start x of 5 and a shift of 0.2, x stays 5.2 for as long as the shift does.
  Root().SetPosition(Vec3(OriginPos + rockChair->SeatDisplacement(), 0));
}

}  // namespace kivo
