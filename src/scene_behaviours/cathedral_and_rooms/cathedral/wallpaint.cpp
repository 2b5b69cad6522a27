/*
 * Waits for one tap, then slides the painting up and lets the flute and the roll beneath be
 * tapped. OnClickHandle only moves process from 1 to 2; PaintRoutine, started in SetUp, sees that
 * and calls SlideAway a frame later. InitFluteState must have set paintState to Close before then.
 * ReOrder keeps the parts layered inside the mask.
 */
#include "scene_behaviours/cathedral_and_rooms/cathedral/wallpaint.h"

#include "behaviours/bag.h"
#include "engine/animation/tweens.h"
#include "engine/draw/sprite_mask.h"
#include "engine/physics/collider.h"
#include "host/audio/audio_module.h"
#include "interaction/units/renumber.h"
#include "scene_behaviours/cathedral_and_rooms/cathedral/cathedral_sounds.h"
#include "ui/hints/ui_cathedral_tips.h"
#include "ui/panels/gui_module.h"

namespace kivo {

void CathedralWallpaint_CB::SetUp() {
  colFlute = At<Collider2D>("paint/flute");
  colRoll = At<Collider2D>("paint/roll");
  colMain = At<Collider2D>("paint/main");
  WhenClicked(&CathedralWallpaint_CB::OnClickHandle);
  OnFirstLoad(&CathedralWallpaint_CB::InitFluteState);
  Run(PaintRoutine());
}

void CathedralWallpaint_CB::ReOrder(int baseOrder, bool ifSaveOrder) {
  SpriteMask& smPaint = At<SpriteMask>("paint");
  // Orders run from back to front: mask back, roll, flute, painting, mask front, cover. With a
  // baseOrder of 10 the mask's back and the sorting group both get 12, and each part carries on
  // from the number returned for the one before.
  int last = baseOrder + 2;
  smPaint.SetBackSortingOrder(last);
  At<SortingGroup>("paint").SetSortingOrder(last);
  for (const auto& part : {colRoll, colFlute, colMain}) last = NumberNode(part->GetNode(), last);
  smPaint.SetFrontSortingOrder(++last);
  SaveOrder(baseOrder, NumberNode(At("cover"), last), ifSaveOrder);
}

void CathedralWallpaint_CB::InitFluteState() {
  paintState = EPaintType::Close;
  colFlute->GetNode().SetActive(false);
  colMain->SetEnabled(true);
  colRoll->SetEnabled(false);
  colMain->GetNode().SetLocalPosition(Vec3{});
}

void CathedralWallpaint_CB::OnClickHandle(KivoGesture& gesture) {
  // A tap anywhere on this unit will do, whichever collider it hit. Once process has left 1, later
  // taps no longer touch it.
  if (process == 1) process = 2;
  if (gesture.IsOn(colFlute)) {
    CollectIntoBag(colFlute->GetNode(), EPuzzleEvent::CATHEDRAL_WALLPAINT_FLUTE, EBagItem::Flute);
  } else if (gesture.IsOn(colRoll)) {
    Gui().ShowPanel(UIPanelID::CathedralTips, DTips{DTips::kCathedral, {}});
  }
}

// It takes a frame to see the tap, and another to start the slide.
Routine CathedralWallpaint_CB::PaintRoutine() {
  process = 1;
  co_await WaitUntil([this] { return process == 2; });
  if (paintState != EPaintType::Close) co_return;  // Tapped before the location had loaded.
  process = 3;
  co_await NextFrame();
  SlideAway();
}

void CathedralWallpaint_CB::SlideAway() {
  paintState = EPaintType::Openning;
  // The colliders change over as the slide begins, so the roll can be tapped while the painting is
  // still moving.
  colMain->SetEnabled(false);
  colRoll->SetEnabled(true);
  // The flute stays hidden if it was collected in an earlier run.
  RevealUnlessTaken(colFlute->GetNode(), EPuzzleEvent::CATHEDRAL_WALLPAINT_FLUTE);
  // The painting starts at local height 0. OutCubic is fast at first: halfway through the time it
  // has covered 0.875 of the way, about 2.65 of 3.03.
  TweenLocalY(this, colMain->GetNode(), WALLPAINT_TARGET_Y_POS, PAINT_ANIM_DURATION)
      .SetEase(Ease::OutCubic)
      .OnComplete([this] { paintState = EPaintType::Opened; });
  PlaySound(kWallpaintSlideSound);
}

}  // namespace kivo
