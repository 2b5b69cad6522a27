/*
 * Tints food when it is grilled and restores its colour after eating. `grilled_` guards both ways,
 * so repeated events change nothing. By default the eating of any unit resets the food;
 * KivoEatableNormal reacts only to its own and then asks to be rolled back.
 */
#include "behaviours/move/eatables.h"

#include "engine/animation/tweens.h"
#include "engine/draw/sprite_renderer.h"
#include "interaction/views/body/body.h"

namespace kivo {

void KivoEatableDecoratorBase::SetUp() {
  Listen(EGameEvent::TRIGGER_UNIT_BEEN_EATEN,
         [this](KivoIndex eaten, Handle<IBody>) { UnitBeenEatenHandle(eaten); });
  ListenMine(EGameEvent::FOOD_BEEN_GRILLED, &KivoEatableDecoratorBase::FoodBeenGrilledHandle);
}

void KivoEatableDecoratorBase::FoodBeenGrilledHandle() {
  // Food that is already grilled starts no second set of tweens.
  if (std::exchange(grilled_, true)) return;
  for (const auto& sprite : Root().AllInChildren<SpriteRenderer>(Inactive::Include)) {
    grillTweeners_.push_back(TweenColor(this, *sprite, GrilledColor, GrilledDuration));
  }
}

void KivoEatableDecoratorBase::ResetGrilledState() {
  if (!std::exchange(grilled_, false)) return;
  // Killed before the colours are set, or a tween still within its one second would tint the
  // sprite again.
  for (const Tween& tween : std::exchange(grillTweeners_, {})) tween.Kill();
  for (const auto& sprite : Root().AllInChildren<SpriteRenderer>(Inactive::Include))
    sprite->SetColor(NormalColor);
}

void KivoEatableNormal::UnitBeenEatenHandle(KivoIndex eaten) {
  if (eaten != UnitIndex()) return;
  ResetGrilledState();
  Events().dispatch(EGameEvent::ROLLBACK_TARGET_UNIT, UnitIndex());
}

}  // namespace kivo
