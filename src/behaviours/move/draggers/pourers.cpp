/*
 * Plays the pouring animation and sound while a unit is dragged, and at each probe sends an event
 * for every collider under the pouring point. The mixer's jug builds on this and changes its
 * picture and tint with the fruit.
 */
#include "behaviours/move/draggers/pourers.h"

#include "behaviours/move/draggers/juices.h"
#include "behaviours/surroundings.h"
#include "engine/animation/animator.h"
#include "engine/draw/sprite_renderer.h"
#include "host/tables/rows.h"

namespace kivo {

void KivoDraggerGardenSeedBag::OnBeginDragUnit(KivoGesture& gesture) {
  // Asked before the base runs, which clears the gesture's collider when it refuses the grab.
  if (CanStart(gesture)) {
    At<Animator>().SetTrigger("pour");
    if (const int sound = DraggerBehaviourCfg.relatedIntVal) wateringClip_.Play(sound);
  }
  KivoDraggerDecorator::OnBeginDragUnit(gesture);
}

void KivoDraggerGardenSeedBag::OnEndDragUnit(KivoGesture& gesture) {
  if (!Follows(gesture)) return;
  At<Animator>().SetTrigger("antipour");
  OnDragEndDefault(gesture);
  wateringClip_.Stop();
}

void KivoDraggerGardenSeedBag::Dispose() {
  KivoDraggerDecorator::Dispose();
  wateringClip_.Stop();
}

void KivoDraggerGardenSeedBag::Probe(KivoGesture&) {
  for (const RaycastHit2D& hit : HitsAt(Vec2(Root().Position()) + ValidateOffset())) {
    TriggerGameEvent(hit.collider);
  }
}

void KivoDraggerGardenSeedBag::TriggerGameEvent(Handle<Collider2D> collider) {
  Events().dispatch(HVGameEvent::TRY_TO_WATERING_SOIL, collider);
}

void KivoDraggerGardenSeedBag::Fill(Handle<Collider2D> collider, int contentId) {
  // The row's list holds the config ids of the containers that may be filled; a container outside
  // it ignores the event.
  Events().dispatch(HVGameEvent::TRY_TO_FULLFILL_WATER_CONTAINER,
                    DKValue{DraggerBehaviourCfg.relatedIntVals, collider, contentId});
}

void KivoDraggerMixerCup::SetUp() {
  KivoDraggerGardenSeedBag::SetUp();
  Listen(HVGameEvent::CHANGE_JUICEBOTTLE_FRUIT, &KivoDraggerMixerCup::SetCurFruitId);
  Listen(EGameEvent::ON_SCENE_LOAD_FINISH, [this] { SetCurFruitId(kFirstFruit); });
}

void KivoDraggerMixerCup::SetCurFruitId(int fruitId) {
  const Juice* juice = JuiceOf(fruitId);
  // An unknown id leaves the earlier fruit, picture and tint together as they were.
  if (!juice) return;
  curFruitId_ = fruitId;
  At<SpriteRenderer>("img").SetSprite(JuicePicture(juice->inJug));
  At<Renderer>("feiliao").SetTint(juice->color);
}

}  // namespace kivo
