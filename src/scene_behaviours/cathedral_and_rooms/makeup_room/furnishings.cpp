/*
 * Four separate furnishings: two pass taps to their lamps, one shows a still picture taken by its
 * camera, and one sets off bubbles. They share no state.
 */
#include "scene_behaviours/cathedral_and_rooms/makeup_room/furnishings.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "scene_behaviours/first_in.h"

namespace kivo {

void BearStatueCover_CB::SetUp() {
  Lights.Attach(At("light"));
  WhenClicked([this](KivoGesture& gesture) { Lights.TriggerLightHandle(gesture.FirstCollider); });
}

void MakeupMirrorLight_CB::SetUp() {
  Lights.Attach(At("light"));
  WhenClicked([this](KivoGesture& gesture) {
    // Only a true result is announced, so a tap that returns false sends no event.
    if (Lights.TriggerLightHandle(gesture.FirstCollider)) {
      Events().dispatch(HVGameEvent::UPDATE_MAKEUPROOM_LIGHT_STATE);
    }
  });
}

void MakeupRoomMirror_CB::SetUp() {
  sp = At<SpriteRenderer>("bg");
  canvas = FirstIn<Canvas>(Root());
  canvas->overrideSorting = true;
  Camera& camera = At<Camera>("Camera");
  // The camera stays off, and this single render fills the sprite used below.
  camera.SetEnabled(false);
  camera.Render();
  FirstIn<Image>(canvas->GetNode()).SetSprite(camera.TargetSprite());
}

// With a base of 10 the background gets 12, the canvas 13, and the saved range is 11 to 13.
void MakeupRoomMirror_CB::ReOrder(int baseOrder, bool ifSaveOrder) {
  sp->SetSortingOrder(baseOrder + 2);
  canvas->SetSortingOrder(baseOrder + 3);
  if (ifSaveOrder) SetRenderOrder({baseOrder + 1, baseOrder + 3});
}

void MakeupWall_CB::SetUp() {
  animators = Root().AllInChildren<Animator>();
  WhenClicked(&MakeupWall_CB::OnClickHandle);
}

void MakeupWall_CB::OnClickHandle() {
  // At least one animator must exist, since at(0) throws on an empty vector.
  if (animators.at(0)->IsIn(BUBBLE_ANIM_NAME)) return;
  for (const Handle<Animator>& animator : animators) animator->SetTrigger(BUBBLE_ANIM_NAME);
}

}  // namespace kivo
