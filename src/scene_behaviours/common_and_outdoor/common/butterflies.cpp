/*
 * While a swarm is switched on, its routine sends off a resting butterfly at random intervals.
 * Each flight claims one wing animation from a list shared by all swarms, fades in, follows the
 * path, fades out and rests again. The claimed name doubles as the sign that a butterfly is busy.
 */
#include "scene_behaviours/common_and_outdoor/common/butterflies.h"

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"

namespace kivo {
namespace {

// The points that every flight passes.
constexpr std::array<Vec3, 4> PathList{
    {{0, 0, 0}, {-0.5f, 0, 0}, {-0.75f, 1, 0}, {-1.25f, 1.25f, 0}}};

}  // namespace

ButterflyItem::ButterflyItem(Node& node) : db(node.At<Armature>("db")) {
  db->GetNode().SetActive(false);
  AllButterflies.emplace_back(this);
}

void ButterflyItem::Start() {
  // Dead handles go first, as the loop below reads through each one.
  std::erase_if(AllButterflies, [](const auto& butterfly) { return !butterfly.IsLive(); });
  std::vector freeAnimations(DBAnimList.begin(), DBAnimList.end());
  for (const Handle<ButterflyItem>& other : AllButterflies) {
    // With "hd1" and "hd3" in the air, "hd2" and "hd4" are left; a resting one has an empty name
    // and removes nothing. When all four are taken, no flight starts.
    std::erase(freeAnimations, other->CurAnimName);
  }
  if (!freeAnimations.empty()) StartRoutine(this, Fly(Random().Pick(freeAnimations)));
}

Routine ButterflyItem::Fly(std::string_view animation) {
  CurAnimName = animation;
  db->GetNode().SetActive(true);
  db->Play(animation);
  // The 0.6 second fade runs alongside the start of the 10 second flight.
  Fade(0, 1);
  const Tween flight = TweenLocalPath(this, db->GetNode(), {PathList.begin(), PathList.end()},
                                      PATH_ANIM_DURATION, PathType::CatmullRom, Facing::AlongPath);
  while (flight.IsRunning()) co_await NextFrame();

  const Tween fadeOut = Fade(1, 0);
  while (fadeOut.IsRunning()) co_await NextFrame();

  db->GetNode().SetLocalPosition(Vec3(0));
  db->GetNode().SetActive(false);
  // The name is given back last, so the butterfly can't be chosen again before it is hidden and
  // back at its start.
  CurAnimName = {};
}

Tween ButterflyItem::Fade(float from, float to) {
  const auto setAlpha = [this](float alpha) { db->SetTint(db->Tint().WithAlpha(alpha)); };
  // The first alpha is set at once, without waiting for the tween's first step.
  setAlpha(from);
  return TweenValue(this, from, to, ALPHA_ANIM_DURATION, setAlpha);
}

void Butterflies_CB::SetUp() {
  colTrigger = At<Collider2D>("trigger");
  psEff = At<ParticleSystem>("eff");
  psEff->Stop();
  for (const auto& node : At("butterfly").Children()) {
    butterflies_.push_back(std::make_unique<ButterflyItem>(*node));
  }
  WhenClicked(&Butterflies_CB::OnClickHandle);
  Run(Swarm());
}

void Butterflies_CB::Dispose() {
  KivoCustomDecoratorBase::Dispose();
  for (const auto& butterfly : butterflies_) butterfly->Dispose();
}

void Butterflies_CB::OnClickHandle(KivoGesture& gesture) {
  if (!gesture.IsOn(colTrigger)) return;
  // Switching off stops new starts but leaves butterflies in flight to finish.
  animState = !animState;
  psEff->SetPlaying(animState);
}

void Butterflies_CB::StartOne() {
  if (!Root().IsActiveInHierarchy()) return;
  if (ButterflyItem* butterfly = GetValidButterfly()) butterfly->Start();
}

ButterflyItem* Butterflies_CB::GetValidButterfly() const {
  std::vector<ButterflyItem*> resting;
  for (const auto& butterfly : butterflies_) {
    if (butterfly->IsResting()) resting.push_back(butterfly.get());
  }
  return resting.empty() ? nullptr : Random().Pick(resting);
}

Routine Butterflies_CB::Swarm() {
  for (;;) {
    while (!animState) co_await NextFrame();
    // The swarm may be switched off during this wait, so the state is checked again after it; the
    // pending start then follows soon after the next switch on.
    co_await WaitRealSeconds(Random().Range(RandomGenTime.x, RandomGenTime.y));
    while (!animState) co_await NextFrame();
    co_await NextFrame();
    StartOne();
    co_await NextFrame();
  }
}

}  // namespace kivo
