#pragma once

#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

class KivoHolderDecorator;

// A wrapped gift. A tap, but not the end of a drag, turns it back into the unit inside.
class GiftTemplate_CB : public KivoCustomDecoratorBase {
 public:
  static constexpr std::string_view COMMON_TEX_PREFIX = "images/kivoscene/readyroom/";

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 protected:
  // Chooses the wrapping that it starts with.
  virtual void ChangeOutfit() { ChangeGiftOutfitHandle(); }

 private:
  void ChangeGiftOutfitHandle();
  void OnTouchUpHandle();
  void Unwrap(IKivoUnit& unit);
  // Lets whatever holder lies under the unit take it, or else has it fall.
  void SetDown(const IKivoUnit& unit) const;

  bool ifHasBeenDragged = false;
};

// A gift that starts packed, in the wrapping it is drawn in, with a unit of row `relatedIntVal`.
class DefaultPackedGift_CB final : public GiftTemplate_CB {
 public:
  using GiftTemplate_CB::GiftTemplate_CB;
  void SetUp() override;

 private:
  void ChangeOutfit() override {}
};

// The rim of a box. While it holds the lid, what the unit of row `relatedIntVal` holds is hidden.
class GiftboxSyncState_CB final : public KivoCustomDecoratorBase {
 public:
  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

 private:
  void FindHolders();
  void UpdateHandle();

  Handle<KivoHolderDecorator> SyncHolder;
  Handle<KivoHolderDecorator> curHolderIns;
};

}  // namespace kivo
