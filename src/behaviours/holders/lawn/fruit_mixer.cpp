/*
 * Shows the juice of a fruit that an event brings, one frame after the event, and passes the fruit
 * on if the holder contains a unit.
 */
#include "behaviours/holders/lawn/fruit_mixer.h"

#include "behaviours/move/draggers/juices.h"
#include "engine/draw/sprite_renderer.h"
#include "host/audio/audio_module.h"
#include "host/audio/sounds.h"

namespace kivo {

void KivoHolderFruitMixer::SetUp() {
  UntouchableHolder::SetUp();
  ShowJuice(kFirstFruit);
  Listen(HVGameEvent::TRY_TO_ADD_FRUIT_TO_MIXER, &KivoHolderFruitMixer::TryToMixJuiceHandle);
}

void KivoHolderFruitMixer::TryToMixJuiceHandle(int fruitId) {
  // ShowJuice dereferences JuiceOf, so an id without a juice has to stop here. A fruit that comes
  // while the routine still waits for its frame is dropped, not queued.
  if (JuiceOf(fruitId) && !mixing_.IsRunning()) mixing_ = Run(Mix(fruitId));
}

Routine KivoHolderFruitMixer::Mix(int fruitId) {
  co_await NextFrame();
  ShowJuice(fruitId);
  if (ContainedUnits().Count() > 0) {
    Events().dispatch(HVGameEvent::CHANGE_JUICEBOTTLE_FRUIT, fruitId);
  }
  Interaction().PlaySmokeEffAtPos(At("juice").Position());
  PlaySound(kJuiceSound);
}

void KivoHolderFruitMixer::ShowJuice(int fruitId) {
  curFruitIngredient = fruitId;
  At<SpriteRenderer>("juice").SetSprite(JuicePicture(JuiceOf(fruitId)->inMixer));
}

}  // namespace kivo
