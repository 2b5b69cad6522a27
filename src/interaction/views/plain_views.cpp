/*
 * Collects the drawable components of a template once, at build time, and later numbers them in
 * the order found, skipping those destroyed since.
 */
#include "interaction/views/plain_views.h"

#include "engine/animation/armature.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"
#include "interaction/views/numbering.h"

namespace kivo {

void KivoSpritesView::Build() {
  sprites_ = TrsKivo().AllInChildren<SpriteRenderer>(Inactive::Include);
  SetLoaded();
}

int KivoSpritesView::NumberFrom(int lastOrder, bool) { return NumberInTurn(sprites_, lastOrder); }

void ArmatureView::Build() {
  AbsKivoView::Build();
  // An armature switched on after this gets no order here.
  armatures_ = TrsKivo().AllInChildren<Armature>();
  SetLoaded();
}

int ArmatureView::NumberFrom(int lastOrder, bool) { return NumberInTurn(armatures_, lastOrder); }

}  // namespace kivo
