#pragma once

#include <vector>

#include "interaction/views/abs_kivo_view.h"

namespace kivo {

class Armature;
class SpriteRenderer;

// Orders only the sprites of its template, hidden ones included.
class KivoSpritesView : public AbsKivoView {
 public:
  using AbsKivoView::AbsKivoView;

  const std::vector<Handle<SpriteRenderer>>& Sprites() const { return sprites_; }

 private:
  void Build() override;
  int NumberFrom(int lastOrder, bool ifSaveOrder) override;

  std::vector<Handle<SpriteRenderer>> sprites_;
};

// Orders only the armatures that are active in its template.
class ArmatureView : public AbsKivoView {
 public:
  using AbsKivoView::AbsKivoView;

  const std::vector<Handle<Armature>>& Armatures() const { return armatures_; }

 private:
  void Build() override;
  int NumberFrom(int lastOrder, bool ifSaveOrder) override;

  std::vector<Handle<Armature>> armatures_;
};

}  // namespace kivo
