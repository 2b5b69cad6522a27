#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/sprite.h"
#include "interaction/views/abs_kivo_view.h"

namespace kivo {

class SpriteRenderer;
struct kivoClothesItem;

// Clothes as they lie about, with the sheet of sprites that a body wears in their place, and the
// shadow that they cast where they lie, drawn behind them.
class KivoClothesView : public AbsKivoView {
 public:
  using AbsKivoView::AbsKivoView;

  // The view of a unit that must be clothes.
  static const KivoClothesView& Of(const IKivoView& view);

  const kivoClothesItem& ClothesCfg() const { return *clothesCfg_; }
  const std::vector<SpriteRef>& ClothesSprites() const { return clothesSprites_; }
  // The first sprite of the sheet with exactly that name, or null.
  SpriteRef FindSprite(std::string_view name) const;

 private:
  void Build() override;
  int NumberFrom(int lastOrder, bool ifSaveOrder) override;

  const kivoClothesItem* clothesCfg_ = nullptr;
  std::vector<SpriteRef> clothesSprites_;
  Handle<SpriteRenderer> spClothes_;
};

}  // namespace kivo
