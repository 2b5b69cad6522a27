/*
 * Turns an asset's type number into a finished view. CreateView picks the class, and Make
 * constructs it and runs SetUp, so a caller gets either a view that is already set up or an
 * exception.
 */
#include "interaction/views/kivo_view.h"

#include <stdexcept>
#include <string>

#include "host/tables/rows.h"
#include "interaction/views/kivo_clothes_view.h"
#include "interaction/views/kivo_fake_role_view.h"
#include "interaction/views/kivo_headwear_view.h"
#include "interaction/views/plain_views.h"

namespace kivo {
namespace {

template <class View>
std::unique_ptr<IKivoView> Make(Node* sceneRoot, const kivoAssetItem& asset) {
  auto view = std::make_unique<View>(sceneRoot, asset);
  // Runs on the complete object, since virtual calls made in a base constructor would not reach
  // the overrides of View. If it throws, the unique_ptr destroys the view.
  view->SetUp();
  return view;
}

}  // namespace

std::unique_ptr<IKivoView> CreateView(Node* sceneRoot, const kivoAssetItem& asset) {
  switch (static_cast<EKivoViewType>(asset.assetType)) {
    case EKivoViewType::Role:
      return Make<KivoRoleView>(sceneRoot, asset);
    case EKivoViewType::Clothes:
      return Make<KivoClothesView>(sceneRoot, asset);
    case EKivoViewType::Sprites:
      return Make<KivoSpritesView>(sceneRoot, asset);
    case EKivoViewType::Custom:
      return Make<KivoCustomView>(sceneRoot, asset);
    case EKivoViewType::Armature:
      return Make<ArmatureView>(sceneRoot, asset);
    // One class serves both, as it allows for a missing fore or back.
    case EKivoViewType::HeadWear:
    case EKivoViewType::ForeBackHeadwear:
      return Make<KivoHeadwearForeBackView>(sceneRoot, asset);
    case EKivoViewType::NormalFakeRole:
      return Make<KivoFakeRoleView>(sceneRoot, asset);
    case EKivoViewType::NoHeadEmptyRoleModel:
      return Make<KivoNoHeadEmptyBodyFakeRoleView>(sceneRoot, asset);
    case EKivoViewType::NoBodyEmptyHeadRoleModel:
      return Make<KivoEmptyHeadOnBodyRoleView>(sceneRoot, asset);
    case EKivoViewType::Invalid:
      break;
  }
  // Reached by Invalid and also by a number that matches no enumerator, since the switch has no
  // default.
  throw std::runtime_error("no view of type " + std::to_string(asset.assetType) + " for " +
                           asset.assetPath);
}

}  // namespace kivo
