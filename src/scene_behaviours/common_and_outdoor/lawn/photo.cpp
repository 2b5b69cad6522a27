/*
 * Puts the sprite that comes with CREATE_NEW_PHOTO on the print, and turns two other events into
 * animator triggers: "photograph" for the flash, and "idle" for the photographer's start, which a
 * state reset also sets.
 */
#include "scene_behaviours/common_and_outdoor/lawn/photo.h"

#include "engine/animation/animator.h"
#include "engine/draw/sprite_renderer.h"

namespace kivo {

void Photo_CB::SetUp() {
  ListenMine(HVGameEvent::CREATE_NEW_PHOTO, &Photo_CB::CreateNewPhtoHandle);
}

void Photo_CB::CreateNewPhtoHandle(SpriteRef picture, TextureRef) {
  At<SpriteRenderer>("photo").SetSprite(std::move(picture));
}

void PhotographCover_CB::SetUp() {
  Listen(HVGameEvent::INIT_PHOTOGRAPH_STATE, &PhotographCover_CB::StateReset);
  Listen(HVGameEvent::TRIGGER_PHOTOGRAPH, [this] { At<Animator>().SetTrigger("photograph"); });
}

void PhotographCover_CB::StateReset() { At<Animator>().SetTrigger("idle"); }

}  // namespace kivo
