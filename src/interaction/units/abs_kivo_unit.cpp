/*
 * Builds a unit's view from its asset row and looks up the nodes and colliders that later calls
 * answer from. Scale and rotation come afterwards through LoadUnitBaseData, and position through
 * LoadSaveData. Sorting is handed on to the view, while the asset size and the sync colliders are
 * worked out on first request and then kept.
 */
#include "interaction/units/abs_kivo_unit.h"

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "host/tables/data_manager.h"
#include "host/util/extensions.h"
#include "interaction/scenes/kivo_scene.h"
#include "interaction/units/kivo_interact_utils.h"
#include "interaction/units/required_row.h"
#include "interaction/views/kivo_view.h"

namespace kivo {

AbsKivoUnit::AbsKivoUnit(KivoIndex index, const kivoUnitItem& unitCfg, IKivoScene* unitInScene)
    : index_(index), row_(unitCfg), scene_(unitInScene) {
  const int assetId = row_.unitAssetID;
  view_ = CreateView(unitInScene ? &unitInScene->KivoScene() : nullptr,
                     RequiredRow(DataManager::Instance().p_kivoAsset, assetId));
  Node& root = view_->TrsKivo();
  root.name = fmt::format("{} {}", row_.id, root.name);

  sortRoot_ = root.Find(SORT_NODE_NAME);
  // The sort root must be settled before the drop root, which falls back on it. A view with
  // neither named node uses its root for both.
  if (!sortRoot_) sortRoot_ = root;
  dropRoot_ = root.Find(DROP_NODE_NAME);
  if (!dropRoot_) dropRoot_ = sortRoot_;
  colliders_ = root.AllInChildren<Collider2D>(Inactive::Include);
}

AbsKivoUnit::~AbsKivoUnit() = default;

Vec2 AbsKivoUnit::AssetSize() const {
  if (!assetSize_) {
    const std::string& size = view_->KivoAssetCfg().assetSize;
    // Both axes take the x scale: a size of (2, 3) at a default scale of (0.5, 0.8) gives (1,
    // 1.5). The result is kept, so LoadUnitBaseData has to run first, as the scale is zero until
    // then.
    assetSize_ = size.empty() ? DefaultAssetSize : Extensions::String2Vec2(size) * defaultScale_.x;
  }
  return *assetSize_;
}

void AbsKivoUnit::SetUnitInScene(IKivoScene* scene) { scene_ = scene; }

const std::vector<Handle<Collider2D>>& AbsKivoUnit::SyncColliders() const {
  if (!syncColliders_.empty()) return syncColliders_;
  if (row_.isSyncWithCameraMove == 1) {
    for (const std::string& path : row_.syncTriggers) {
      const Node* node = Root().Find(path);
      syncColliders_.emplace_back(node ? node->Get<Collider2D>() : nullptr);
    }
  }
  // The empty slot also marks the search as done; an empty list would be searched for again on the
  // next call.
  if (syncColliders_.empty()) syncColliders_.emplace_back();
  return syncColliders_;
}

float AbsKivoUnit::GetSelectPriority(const UnitHit&, std::span<const UnitHit>) {
  // A unit stacked higher wins the touch: one whose range starts at 12 beats one that starts at 5.
  return static_cast<float>(RenderOrder().OrderMin);
}

void AbsKivoUnit::ChangeCurSceneToTargetScene(IKivoScene& scene) {
  if (scene_) scene_->SceneUnitDict().Remove(index_);
  scene.AddUnit(*this);
}

void AbsKivoUnit::Dispose() {
  if (IsRetired()) return;
  // Retiring first means that ifDisposed already answers true while the view is being torn down,
  // and that a second call returns early.
  Retire();
  view_->Dispose();
}

KivoRenderOrder AbsKivoUnit::RenderOrder() const { return view_->RenderOrder(); }

void AbsKivoUnit::SetRenderOrder(KivoRenderOrder order) { view_->SetRenderOrder(order); }

void AbsKivoUnit::ReOrder(int baseOrder, bool ifSaveOrder) {
  view_->ReOrder(baseOrder, ifSaveOrder);
}

float AbsKivoUnit::OrderCondition() const { return static_cast<float>(row_.defaultSortOrder); }

void AbsKivoUnit::LoadSaveData(const KivoUnitSaveData&) {
  Root().SetLocalPosition(Vec3(Extensions::String2Vec2(row_.unitPos), 0));
}

void AbsKivoUnit::LoadUnitBaseData() {
  defaultScale_ = KivoInteractUtils::UnitScaleOf(row_);
  Root().SetLocalScale(defaultScale_);
  const std::string& angles = row_.unitRotate.empty()
                                  ? KivoInteractUtils::DefaultUnitRotationCfg().strVal
                                  : row_.unitRotate;
  // Only the z angle counts, so (10, 20, 90) turns the view by 90.
  Root().SetLocalRotation(Extensions::String2Vec3(angles).z);
}

bool AbsKivoUnit::IfLoaded() const { return view_->IfLoaded(); }

Vec2 AbsKivoUnit::HeightOf(const Node& node) const {
  // Sideways distance is dropped: a node at y 3.5 over a root at y 3 gives (0, 0.5).
  return {0, node.Position().y - Root().Position().y};
}

}  // namespace kivo
