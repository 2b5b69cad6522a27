/*
 * Gives a view its scene object and its drawing orders. SetUp subscribes to two mask events,
 * instantiates the asset's template and lets Build prepare the nodes. ReOrder then walks that
 * tree, handing on the last order taken, and may save the resulting range. After Dispose, TrsKivo
 * has no object to refer to.
 */
#include "interaction/views/abs_kivo_view.h"

#include "engine/animation/armature.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/resources/template.h"
#include "engine/scene/node.h"
#include "host/events/event_dispatcher.h"
#include "host/tables/rows.h"
#include "interaction/units/renumber.h"

namespace kivo {
namespace {

// An armature is one renderer, and what lies below it is its own business.
int NumberTree(Node& node, int lastOrder) {
  lastOrder = NumberNode(node, lastOrder);
  if (auto* group = node.Get<SortingGroup>()) group->SetSortingOrder(++lastOrder);
  if (node.Get<Armature>()) return lastOrder;
  for (const auto& child : node.Children()) lastOrder = NumberTree(*child, lastOrder);
  return lastOrder;
}

// Has all the view's sprites take masks in this way whenever the event names the view.
void MaskOn(EGameEvent event, IKivoView& view, MaskInteraction masking) {
  const auto listener = [&view, masking](const CEvent& e) {
    if (e.data<Handle<IKivoView>>() != &view) return;
    // Inactive sprites are included, so one that is shown later already has the right masking.
    for (const auto& sprite : view.TrsKivo().AllInChildren<SpriteRenderer>(Inactive::Include)) {
      sprite->SetMaskInteraction(masking);
    }
  };
  Events().addEventListener(event, Bind(&view, listener));
}

}  // namespace

AbsKivoView::AbsKivoView(Node* sceneRoot, const kivoAssetItem& assetCfg)
    : assetCfg_(assetCfg), sceneRoot_(sceneRoot) {}

void AbsKivoView::SetUp() {
  AddEvent();
  // Build is virtual and reads the object, so the object must exist first, and none of this can
  // run in the constructor, where overrides are not reached.
  kivoObj_ = Instantiate(assetCfg_.assetPath);
  if (sceneRoot_) kivoObj_->SetParent(sceneRoot_.Get());
  Build();
}

int AbsKivoView::KivoObjLayer() {
  static const int layer = LayerByName("KivoObj");
  return layer;
}

void AbsKivoView::AddEvent() {
  MaskOn(EGameEvent::CHANGE_VIEW_UNDER_SPRITE_MASK, *this, MaskInteraction::VisibleInsideMask);
  MaskOn(EGameEvent::RESET_VIEW_NORMAL_MASK_STATE, *this, MaskInteraction::None);
}

void AbsKivoView::Build() {
  TrsKivo().Walk([](Node& node) { node.layer = KivoObjLayer(); });
  shadow_.Find(TrsKivo());
}

void AbsKivoView::ReOrder(int baseOrder, bool ifSaveOrder) {
  // With a base of 10 the default numbering hands out 12 first, while the saved range starts at
  // 11.
  const int lastOrder = NumberFrom(baseOrder + 1, ifSaveOrder);
  if (ifSaveOrder) renderOrder_ = {baseOrder + 1, lastOrder};
}

int AbsKivoView::NumberFrom(int lastOrder, bool) { return NumberTree(TrsKivo(), lastOrder); }

float AbsKivoView::OrderCondition() const { return TrsKivo().Position().y; }

void AbsKivoView::Dispose() {
  // Listeners end first, since the mask listener follows TrsKivo into the object.
  Retire();
  if (kivoObj_) kivoObj_->Destroy();
  kivoObj_ = nullptr;
}

}  // namespace kivo
