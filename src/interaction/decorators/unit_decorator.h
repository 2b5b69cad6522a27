/*
 * Forwards unit calls one layer inward, so that a chain of behaviours around one unit can be used
 * as a single unit. Each layer owns the next one in and is known to it through outer_. A call runs
 * from the layer it is made on towards the core, so overrides further out are not reached from an
 * inner layer. State such as the index, the scene and the selection lives further in and reads the
 * same from every layer.
 */
#pragma once

#include <memory>

#include "interaction/units/kivo_unit.h"

namespace kivo {

// Wraps a unit and passes every call on to it. What is not final, a behaviour may replace.
class UnitDecorator : public IKivoUnit {
 public:
  // `inner` must not be null. It is already moved from when the body runs, so the back link has to
  // be set through inner_.
  explicit UnitDecorator(std::unique_ptr<IKivoUnit> inner) : inner_(std::move(inner)) {
    inner_->outer_ = this;
  }

  KivoRenderOrder RenderOrder() const override { return inner_->RenderOrder(); }
  void SetRenderOrder(KivoRenderOrder order) override { inner_->SetRenderOrder(order); }
  bool IsStoredInSceneUnits() const override { return inner_->IsStoredInSceneUnits(); }
  Node& TrsDropRoot() const override { return inner_->TrsDropRoot(); }
  Node& TrsSortRoot() const override { return inner_->TrsSortRoot(); }
  Vec2 DropNodeOffset() const override { return inner_->DropNodeOffset(); }
  Vec2 SortNodeOffset() const override { return inner_->SortNodeOffset(); }
  Vec2 AssetSize() const override { return inner_->AssetSize(); }
  bool IfLoaded() const override { return inner_->IfLoaded(); }
  void LoadUnitBaseData() override { inner_->LoadUnitBaseData(); }
  float OrderCondition() const override { return inner_->OrderCondition(); }
  float GetSelectPriority(const UnitHit& current, std::span<const UnitHit> triggers) override {
    return inner_->GetSelectPriority(current, triggers);
  }
  bool CanBeSelected(const UnitHit& current, std::span<const UnitHit> triggers) override {
    return inner_->CanBeSelected(current, triggers);
  }
  void StateReset() override { inner_->StateReset(); }
  void ChangeCurSceneToTargetScene(IKivoScene& scene) override {
    inner_->ChangeCurSceneToTargetScene(scene);
  }
  // Layers retire from the outside in, before the wrapped unit is disposed. An override has to end
  // up here, or nothing further in is disposed.
  void Dispose() override {
    Retire();
    inner_->Dispose();
  }

  // One step inward only, which is not the core unit while other behaviours lie between. The layer
  // keeps ownership.
  IKivoUnit* Decorator() const final { return inner_.get(); }
  EKivoUnitType UnitType() const final { return inner_->UnitType(); }
  // The same index at every depth, so a behaviour can compare it with a gesture's unit wherever it
  // sits in the chain.
  KivoIndex UnitIndex() const final { return inner_->UnitIndex(); }
  IKivoView& UnitView() const final { return inner_->UnitView(); }
  IKivoScene* UnitInScene() const final { return inner_->UnitInScene(); }
  void SetUnitInScene(IKivoScene* scene) final { inner_->SetUnitInScene(scene); }
  const kivoUnitItem& KivoUnitCfg() const final { return inner_->KivoUnitCfg(); }
  const std::vector<Handle<Collider2D>>& SyncColliders() const final {
    return inner_->SyncColliders();
  }
  const std::vector<Handle<Collider2D>>& AllColliders() const final {
    return inner_->AllColliders();
  }
  int LatestGestureFingerIndex() const final { return inner_->LatestGestureFingerIndex(); }
  void SetLatestGestureFingerIndex(int finger) final {
    inner_->SetLatestGestureFingerIndex(finger);
  }
  Vec2 DefaultScale() const final { return inner_->DefaultScale(); }
  bool ifDisposed() const final { return inner_->ifDisposed(); }
  bool SelectedState() const final { return inner_->SelectedState(); }
  void SetSelectedState(bool state) final { inner_->SetSelectedState(state); }
  bool IsPreservable() const final { return inner_->IsPreservable(); }
  bool IsDirty() const final { return inner_->IsDirty(); }
  void SetDirty() final { inner_->SetDirty(); }
  void LoadSaveData(const KivoUnitSaveData& data) final { inner_->LoadSaveData(data); }

 private:
  // Destroying the outermost layer frees the whole chain. A derived behaviour's destructor runs
  // before this member goes, so it can still reach the wrapped unit.
  std::unique_ptr<IKivoUnit> inner_;
};

}  // namespace kivo
