/*
 * Finds the fore and back parts by name and numbers each apart, so that a wearer can take the
 * orders between them.
 */
#include "interaction/views/kivo_headwear_view.h"

#include "engine/draw/renderer.h"
#include "engine/scene/node.h"
#include "interaction/views/numbering.h"

namespace kivo {

void KivoHeadwearForeBackView::Build() {
  AbsKivoView::Build();
  foreNode_ = TrsKivo().Find(FORE_NODE_NAME);
  backNode_ = TrsKivo().Find(BACK_NODE_NAME);
  if (foreNode_) foreRenderers_ = foreNode_->AllInChildren<Renderer>(Inactive::Include);
  if (backNode_) backRenderers_ = backNode_->AllInChildren<Renderer>(Inactive::Include);
}

int KivoHeadwearForeBackView::ForeReorder(int baseOrder) {
  return NumberInTurn(foreRenderers_, baseOrder + 1);
}

int KivoHeadwearForeBackView::BackReorder(int baseOrder) {
  return NumberInTurn(backRenderers_, baseOrder + 1);
}

int KivoHeadwearForeBackView::NumberFrom(int lastOrder, bool) {
  // The back starts one order further on, so the shadow takes the order between.
  Shadow().SetSortingOrder(lastOrder + 1);
  // From lastOrder 10 the shadow takes 11, a back of two renderers 12 and 13, and the fore starts
  // at 15.
  return ForeReorder(BackReorder(lastOrder));
}

}  // namespace kivo
