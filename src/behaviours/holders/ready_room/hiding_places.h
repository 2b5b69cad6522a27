#pragma once

#include "behaviours/holders/holder.h"

namespace kivo {

// A stand with a necklace on it, which shows once whatever covers it has been taken off.
class KivoHolderCrown final : public KivoHolderDecorator {
 public:
  using KivoHolderDecorator::KivoHolderDecorator;
  void SetUp() override;

  bool CanBeSelected(const UnitHit& current, std::span<const UnitHit>) override;
  Node* SetPlacerOnHolder(const RaycastHit2D& hit, KivoPlacerDecoratorBase& placer, int holdTypeId,
                          bool ifOrder) override;

 private:
  void InitNode() override;
  void OnUnitLeft(KivoIndex) override { UpdateNecklace(); }
  void InitCrownState();
  void OnClickHandle(const KivoGesture& gesture);
  void UpdateNecklace();

  Handle<Collider2D> colNecklace;
  bool ifNecklaceCollected = false;
};

// A desk on which a handkerchief lies, under the things that the desk starts with.
class KivoHolderReadyroomDesk final : public KivoHolderDecorator {
 public:
  using KivoHolderDecorator::KivoHolderDecorator;
  void SetUp() override;

  bool CanBeSelected(const UnitHit& current, std::span<const UnitHit>) override;

 private:
  void InitDeskState();
  void OnClickHandle(const KivoGesture& gesture);

  Handle<Collider2D> colCloth;
};

}  // namespace kivo
