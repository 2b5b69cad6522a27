/*
 * Grows a balloon by one state per charge event and lets it float off once it is full. SetUp picks
 * the skin from the row and enters lv1; each charge then steps state_ up and tweens the scale of
 * "chargee" to match. The state changes at once but the float-off waits for the last tween, so
 * IsFull already answers true while the balloon is still growing.
 */
#include "behaviours/move/placers/balloon_placer.h"

#include <array>

#include "engine/animation/tweens.h"
#include "engine/draw/sprite_renderer.h"
#include "host/audio/audio_module.h"
#include "host/tables/rows.h"

namespace kivo {
namespace {

constexpr const char* IMG_PATH = "images/kivoscene/seashore/balloon/";
constexpr float SCALE_DURATION = 0.155f;
constexpr int kFloatOffSound = 25004;

struct Style {
  const char* base;
  const char* chargee;
  Color color;
};

constexpr std::array<Style, 4> StyleDict = {{
    {"Qiqiu_hai_1", "Qiqiu_hai_9", {0.44313726f, 0.8117647f, 0.9764706f}},
    {"Qiqiu_hai_2", "Qiqiu_hai_10", {1, 0.91764706f, 0.31764707f}},
    {"Qiqiu_hai_3", "Qiqiu_hai_11", {1, 0.9607843f, 0.9254902f}},
    {"Qiqiu_hai_4", "Qiqiu_hai_12", {1, 0.8039216f, 0.8039216f}},
}};

// The scale of the skin, by state.
constexpr std::array LvDataDict = {0.f, 0.5f, 0.65f, 0.8f, 1.f};

}  // namespace

void KivoPlacerBalloon::SetUp() {
  KivoPlacerRoleRelated::SetUp();
  ListenMine(HVGameEvent::CHARGE_BALLOON, &KivoPlacerBalloon::ChargeBalloonHandle);
  LoadTargetStyle(PlacerBehaviourCfg.relatedIntVal);
  SetBalloonState(EballoonState::lv1);
}

void KivoPlacerBalloon::SetBalloonState(EballoonState state) {
  // Setting the state it already has does nothing, so a full balloon is not sent off a second time
  // from here.
  if (state != EballoonState::Invalid && state != state_) ChangeBalloonState(state);
}

void KivoPlacerBalloon::ChangeBalloonState(EballoonState state) {
  state_ = state;
  At("line").SetActive(false);

  // The state's number is the index: lv2 is 2, so the skin grows to 0.65, and lvMax is 4, which
  // gives 1.
  const Vec2 scale(LvDataDict[static_cast<int>(state)]);
  if (state == EballoonState::lv1) {
    pump_.Kill();  // Or a balloon burst during its last pump would grow again and float off.
    At("chargee").SetLocalScale(scale);
    return;
  }
  // Ends the pump before, so that quick charges each start from the full size of the last state.
  pump_.Complete();
  pump_ = TweenScale(this, At("chargee"), scale, SCALE_DURATION);
  if (IsFull()) pump_.OnComplete([this] { FloatOff(); });
}

Vec3 KivoPlacerBalloon::Centre() const {
  const SpriteRef& skin = At<SpriteRenderer>("chargee").GetSprite();
  // Without a sprite the height counts as 0, and the centre is the node's own position.
  const float height = skin ? skin->Size().y / kPixelsPerUnit : 0;
  return At("chargee").Position() + Vec3(0, height / 2, 0);
}

KivoHolderDecorator* KivoPlacerBalloon::GetHolderFilterCondition(const RaycastHit2D& hit) {
  // This rules out the ordinary holders only; the check for characters runs earlier and does not
  // ask here.
  return IsFull() ? nullptr : KivoPlacerRoleRelated::GetHolderFilterCondition(hit);
}

void KivoPlacerBalloon::LoadTargetStyle(int index) {
  // Any index outside 0 to 3 leaves the sprites as they are and color_ empty.
  if (index < 0 || index >= std::ssize(StyleDict)) return;
  const Style& style = StyleDict[index];
  color_ = style.color;
  At<SpriteRenderer>("base").SetSprite(Sprite::Load(std::string(IMG_PATH) + style.base));
  At<SpriteRenderer>("chargee").SetSprite(Sprite::Load(std::string(IMG_PATH) + style.chargee));
}

void KivoPlacerBalloon::ChargeBalloonHandle() {
  // From lv3 (3) this reaches lvMax (4). The check stops a further charge from reading past
  // LvDataDict.
  if (!IsFull()) ChangeBalloonState(EballoonState{static_cast<int>(state_) + 1});
}

void KivoPlacerBalloon::FloatOff() {
  At("line").SetActive(true);
  // This event makes the base class leave the holder, so the balloon is free when the next one has
  // it drop.
  Events().dispatch(EGameEvent::START_MOVE_DRAGGER, UnitIndex());
  Events().dispatch(EGameEvent::UNIT_PLACE_INVALID_TRY_TO_DROP, UnitIndex());
  PlaySound(kFloatOffSound);
}

}  // namespace kivo
