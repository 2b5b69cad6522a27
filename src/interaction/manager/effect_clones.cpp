/*
 * Plays short effects by copying hidden prototype nodes, so several of one kind can show at once.
 * FindPrototypes has to run first, because each Play method dereferences a handle that it fills. A
 * Play method scales and orders its copy, then shows it and arranges its end: a timer for most, a
 * routine for food smoke. Only smoke and star copies are remembered, so only they can be cleared
 * early.
 */
#include "interaction/manager/effect_clones.h"

#include "engine/animation/particle_system.h"
#include "engine/core/time.h"
#include "engine/resources/template.h"
#include "host/util/extensions.h"
#include "host/util/wait_handle.h"
#include "interaction/units/kivo_unit.h"
#include "interaction/units/renumber.h"

namespace kivo {
namespace {

constexpr float kPuffSeconds = 1;
constexpr float kFlareSeconds = 10;
constexpr float kSpriteEffectSeconds = 2;
// Steam stays in front of the food, however high a drag lifts that in the drawing order.
constexpr int kFoodSmokeOrderFactor = 10;

// The scale replaces the prototype's own instead of multiplying it.
Node& Clone(const Node& prototype, Vec2 scale) {
  Node& clone = InstantiateCopy(prototype);
  clone.SetLocalScale(scale);
  return clone;
}

// Affects a renderer on the clone's own node only; a clone without one keeps its orders.
void SetOrder(Node& clone, int order) {
  if (Renderer* renderer = clone.Get<Renderer>()) renderer->SetSortingOrder(order);
}

// Comes after scale and order are set, so the clone is first seen complete and in its place.
void ShowFor(float seconds, Node& clone, Vec3 position) {
  clone.SetPosition(position);
  clone.SetActive(true);
  WaitHandle::StartAfterSeconds(seconds, Bind(&clone, &Node::Destroy));
}

// Holds the food by handle, since the unit may be disposed between two frames; the smoke then
// stays at its last position.
Routine FoodSmokeRoutine(ParticleSystem& smoke, Handle<IKivoUnit> food) {
  const auto follow = [&] {
    if (food.IsLive()) smoke.GetNode().SetPosition(food->Root().Position());
  };
  const double start = Time::RealTime();
  follow();
  smoke.GetNode().SetActive(true);
  smoke.Play();
  // Runs at least once, even for a null unit, which ends the loop after one frame. Live food is
  // followed for 3 seconds.
  do {
    co_await NextFrame();
    follow();
  } while (food.IsLive() && Time::RealTime() - start < EffectClones::FoodSmokeStayDuration);

  co_await NextFrame();
  smoke.Stop();
  // Stop comes before Destroy by 3 seconds, which leaves the steam already in the air time to
  // fade. With live food the clone lasts a little over 6 seconds.
  co_await WaitRealSeconds(EffectClones::FoodSmokeStopDuration);
  smoke.GetNode().Destroy();
}

}  // namespace

void EffectClones::FindPrototypes(Node& root) {
  const auto hidden = [&root](std::string_view name) {
    Node& prototype = root.At(name);
    prototype.SetActive(false);
    return &prototype;
  };
  ps_smoke = hidden("smoke_eff");
  ps_star = hidden("star_eff");
  ps_flare = hidden("flare_eff");
  ps_foodSmoke = hidden("food_smoke");
  effExplode = hidden("explode_eff");
  effClothes = hidden("clothes_eff");
  effSplash = hidden("splash_eff");
  hidden("flow_eff");  // The HUD flies its own.
}

void EffectClones::PlaySmokeEffAtPos(Vec3 position, Vec2 scale) {
  PlayPuff(*ps_smoke, position, scale);
}

void EffectClones::PlayStarEffAtPos(Vec3 position, Vec2 scale) {
  PlayPuff(*ps_star, position, scale);
}

void EffectClones::PlayPuff(const Node& prototype, Vec3 position, Vec2 scale) {
  Node& clone = Clone(prototype, scale);
  SetOrder(clone, TopOrder());
  ShowFor(kPuffSeconds, clone, position);
  // Drops the handles of clones that are gone, so the list does not grow with every puff played.
  std::erase(smokesAndStars_, nullptr);
  smokesAndStars_.emplace_back(clone);
}

void EffectClones::PlayFlareEffAtPos(Vec3 position, Vec2 scale) {
  Node& clone = Clone(*ps_flare, scale);
  SetOrder(clone, TopOrder());
  ShowFor(kFlareSeconds, clone, position);
}

void EffectClones::PlayExplodeEffAtPos(Vec3 position, std::optional<Color> color, Vec2 scale) {
  Node& clone = Clone(*effExplode, scale);
  // Without a colour the clone keeps the prototype's start colour.
  if (color) clone.At<ParticleSystem>().SetStartColor(*color);
  SetOrder(clone, TopOrder());
  ShowFor(kPuffSeconds, clone, position);
}

void EffectClones::PlayWaterSplashAtPos(Vec3 position, Vec2 scale) {
  Node& clone = Clone(*effSplash, scale);
  int order = TopOrder();
  // Consecutive orders keep the splash's parts layered among themselves: with a top order of 40,
  // three renderers get 40, 41 and 42.
  for (const auto& renderer : clone.AllInChildren<Renderer>()) renderer->SetSortingOrder(order++);
  ShowFor(kSpriteEffectSeconds, clone, position);
}

void EffectClones::PlayClothesEffAtPos(Vec3 position, Vec2 scale) {
  Node& clone = Clone(*effClothes, scale);
  NumberRenderers(clone, TopOrder());
  ShowFor(kSpriteEffectSeconds, clone, position);
}

void EffectClones::PlayFoodSmoke(IKivoUnit* unit, Vec2 scale) {
  Node& clone = Clone(*ps_foodSmoke, scale);
  // A top order of 40 puts the steam at 400.
  SetOrder(clone, TopOrder() * kFoodSmokeOrderFactor);
  // The clone owns the routine, so the steam does not depend on the food's lifetime to finish and
  // clean up.
  StartRoutine(&clone, FoodSmokeRoutine(clone.At<ParticleSystem>(), unit));
}

void EffectClones::DestroySmokesAndStars() {
  // Some clones may already have ended by their timer, as the list is pruned only when another
  // puff is played.
  for (const Handle<Node>& clone : smokesAndStars_) Extensions::DestroyObj(clone);
  smokesAndStars_.clear();
}

}  // namespace kivo
