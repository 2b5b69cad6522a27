/*
 * Joins a clothes asset to its table row and sprite sheet at build time, then lends the sheet to
 * whatever body wears it. Build must have run before ClothesCfg is used, as that dereferences the
 * row.
 */
#include "interaction/views/kivo_clothes_view.h"

#include <algorithm>
#include <stdexcept>

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"
#include "host/tables/data_manager.h"

namespace kivo {

const KivoClothesView& KivoClothesView::Of(const IKivoView& view) {
  const auto* clothes = dynamic_cast<const KivoClothesView*>(&view);
  if (!clothes) throw std::runtime_error(view.KivoAssetCfg().assetPath + " is not clothes");
  return *clothes;
}

void KivoClothesView::Build() {
  AbsKivoView::Build();
  clothesCfg_ = DataManager::Instance().GetKivoClothesItemByID(KivoAssetCfg().clothesId);
  if (!clothesCfg_) throw std::runtime_error(KivoAssetCfg().assetPath + " has no clothes row");
  // The path comes from the row, hence the check before it.
  clothesSprites_ = Sprite::LoadAll(clothesCfg_->clothesResPath);
  if (const Node* picture = TrsKivo().Find("clothes")) spClothes_ = picture->Get<SpriteRenderer>();
}

SpriteRef KivoClothesView::FindSprite(std::string_view name) const {
  const auto found = std::ranges::find(clothesSprites_, name, &Sprite::Name);
  return found == clothesSprites_.end() ? nullptr : *found;
}

// With lastOrder 5 the picture and the shadow both take 6, and 6 is returned. Without a picture
// the shadow gets no order either, and 5 is returned.
int KivoClothesView::NumberFrom(int lastOrder, bool) {
  if (!spClothes_) return lastOrder;
  spClothes_->SetSortingOrder(++lastOrder);
  // Of two at one order the one met first in the tree is drawn first, and the shadow comes first.
  Shadow().SetSortingOrder(lastOrder);
  return lastOrder;
}

}  // namespace kivo
