#pragma once

#include "engine/core/handle.h"
#include "interaction/views/ground_shadow.h"
#include "interaction/views/kivo_view.h"

namespace kivo {

// What every view shares: one instance of the asset's template, and the orders it is drawn at.
class AbsKivoView : public IKivoView {
 public:
  AbsKivoView(Node* sceneRoot, const kivoAssetItem& assetCfg);

  // Starts listening and builds the object. CreateView calls it once, after construction.
  void SetUp();

  // The number of the layer "KivoObj".
  static int KivoObjLayer();

  EKivoViewType ViewType() const override { return EKivoViewType::Invalid; }
  const kivoAssetItem& KivoAssetCfg() const override { return assetCfg_; }
  Node* KivoObj() const override { return kivoObj_.Get(); }
  Node& TrsKivo() const override { return *kivoObj_; }
  Node* SceneRoot() const override { return sceneRoot_.Get(); }
  bool IfLoaded() const override { return ifLoaded_; }
  KivoRenderOrder RenderOrder() const override { return renderOrder_; }
  void SetRenderOrder(KivoRenderOrder order) override { renderOrder_ = order; }
  void ReOrder(int baseOrder, bool ifSaveOrder) override;
  float OrderCondition() const override;
  void Dispose() override;

  // The shadow that the template gives the thing, if it gives one. A kind that numbers its own
  // renderers numbers it too.
  const GroundShadow& Shadow() const { return shadow_; }

 protected:
  // Listeners end with the view, so there is nothing to undo.
  virtual void AddEvent();
  // Finds the kind's own nodes in the new object. The default moves it to the layer "KivoObj", and
  // finds the shadow.
  virtual void Build();
  // Numbers what the view draws from `lastOrder` + 1 upward, and answers the last order it took.
  // The default takes every renderer, armature and sorting group, depth first.
  virtual int NumberFrom(int lastOrder, bool ifSaveOrder);

  void SetLoaded() { ifLoaded_ = true; }

 private:
  const kivoAssetItem& assetCfg_;
  Handle<Node> sceneRoot_;
  Handle<Node> kivoObj_;
  GroundShadow shadow_;
  KivoRenderOrder renderOrder_;
  bool ifLoaded_ = false;
};

// Draws any template.
class KivoCustomView : public AbsKivoView {
 public:
  using AbsKivoView::AbsKivoView;
};

}  // namespace kivo
