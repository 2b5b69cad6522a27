/*
 * Answers the whole unit interface from one table row and the view built for it, so that
 * behaviours have a complete object to wrap. The unit owns its view, but refers to its scene
 * through a handle and to its row by reference. The remaining state is a few plain values that the
 * setters change and the getters return.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "interaction/units/kivo_unit.h"

namespace kivo {

// The plain unit at the core of every chain: a row and its view.
class AbsKivoUnit : public IKivoUnit {
 public:
  static constexpr std::string_view SORT_NODE_NAME = "sortpoint";
  static constexpr std::string_view DROP_NODE_NAME = "droppoint";
  // Returned as it stands, without the scaling that a size from the asset row gets.
  static constexpr Vec2 DefaultAssetSize{-1, -1};

  // Builds the view under the scene's root; `unitInScene` may be null.
  AbsKivoUnit(KivoIndex index, const kivoUnitItem& unitCfg, IKivoScene* unitInScene);
  // Defined in the source file because the view's type is only declared here, and unique_ptr needs
  // the full type to delete it.
  ~AbsKivoUnit() override;

  KivoIndex UnitIndex() const override { return index_; }
  // Dispose leaves the pointer in place, so this reference can still be formed afterwards.
  IKivoView& UnitView() const override { return *view_; }
  Vec2 AssetSize() const override;
  IKivoScene* UnitInScene() const override { return scene_.Get(); }
  void SetUnitInScene(IKivoScene* scene) override;
  const kivoUnitItem& KivoUnitCfg() const override { return row_; }
  const std::vector<Handle<Collider2D>>& SyncColliders() const override;
  const std::vector<Handle<Collider2D>>& AllColliders() const override { return colliders_; }
  // A plain unit knows of nothing that it could lie on, so the scene stacks it directly.
  bool IsStoredInSceneUnits() const override { return true; }
  int LatestGestureFingerIndex() const override { return finger_; }
  void SetLatestGestureFingerIndex(int finger) override { finger_ = finger; }
  Node& TrsDropRoot() const override { return *dropRoot_; }
  Node& TrsSortRoot() const override { return *sortRoot_; }
  Vec2 DropNodeOffset() const override { return HeightOf(*dropRoot_); }
  Vec2 SortNodeOffset() const override { return HeightOf(*sortRoot_); }
  Vec2 DefaultScale() const override { return defaultScale_; }
  bool ifDisposed() const override { return IsRetired(); }
  float GetSelectPriority(const UnitHit&, std::span<const UnitHit>) override;
  // The hits play no part here; the flag from SetSelectedState decides alone.
  bool CanBeSelected(const UnitHit&, std::span<const UnitHit>) override { return selectable_; }
  bool SelectedState() const override { return selectable_; }
  void SetSelectedState(bool state) override { selectable_ = state; }
  void StateReset() override {}
  void ChangeCurSceneToTargetScene(IKivoScene& scene) override;
  void Dispose() override;

  KivoRenderOrder RenderOrder() const override;
  void SetRenderOrder(KivoRenderOrder order) override;
  void ReOrder(int baseOrder, bool ifSaveOrder) override;
  float OrderCondition() const override;

  bool IsPreservable() const override { return false; }
  bool IsDirty() const override { return dirty_; }
  // Nothing in this class sets the flag back to false.
  void SetDirty() override { dirty_ = true; }
  void LoadSaveData(const KivoUnitSaveData& data) override;
  void LoadUnitBaseData() override;
  bool IfLoaded() const override;

 private:
  Vec2 HeightOf(const Node& node) const;

  KivoIndex index_;
  // Not a copy, so the row has to outlive the unit.
  const kivoUnitItem& row_;
  Handle<IKivoScene> scene_;
  std::unique_ptr<IKivoView> view_;
  Handle<Node> sortRoot_;
  Handle<Node> dropRoot_;
  std::vector<Handle<Collider2D>> colliders_;
  // Filled by a const getter, hence mutable; empty means not looked up yet.
  mutable std::vector<Handle<Collider2D>> syncColliders_;
  // No value means not worked out yet, which differs from a stored DefaultAssetSize.
  mutable std::optional<Vec2> assetSize_;
  // Zero until LoadUnitBaseData has run.
  Vec2 defaultScale_{};
  int finger_ = 0;
  bool selectable_ = true;
  bool dirty_ = false;
};

// Adds only the kind, which the base class leaves abstract.
class NormalKivoUnit final : public AbsKivoUnit {
 public:
  using AbsKivoUnit::AbsKivoUnit;

  EKivoUnitType UnitType() const override { return EKivoUnitType::Normal; }
};

}  // namespace kivo
