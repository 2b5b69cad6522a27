#pragma once

#include "behaviours/move/draggers/hand_over.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// The bouquet seen inside the cage. As the cage opens it turns into a real one, and falls.
class CathderalCageBouquet_CB final : public KivoCustomDecoratorBase {
 public:
  static constexpr int TARGET_BOUQUET_ID = 11078;

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  Routine ReleaseWhenCageOpens();

  Handle<Node> trsBouquet;
  bool ifCageUnlocked = false;
};

// The stand inside the cage. Once a run, a head piece and a dress can be dragged off it.
class CathedralCageShelf_CB final : public KivoCustomDecoratorBase {
 public:
  static constexpr int kHeadPieceId = 130015;
  static constexpr int kClothesId = 120023;

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;
  void ReOrder(int baseOrder, bool ifSaveOrder) override;

 private:
  void OnBeginDragHandle(KivoGesture& gesture);

  Handle<Collider2D> colHead;
  Handle<Collider2D> colClothes;
  bool ifCageUnlocked = false;
  bool ifDoorOpened = false;
  DragHandOver handOver_;
};

// The back of the cage, which is drawn behind what is inside and goes wherever the cover goes.
class CathedralCageBase_CB final : public KivoCustomDecoratorBase {
 public:
  static constexpr int TARGET_SYNC_ID = 11076;

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  Routine FollowCover();
};

}  // namespace kivo
