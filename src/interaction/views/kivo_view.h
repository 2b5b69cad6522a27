#pragma once

#include <memory>

#include "engine/core/object.h"
#include "interaction/kinds/model_types.h"
#include "interaction/units/kivo_sorter.h"

namespace kivo {

class Node;
struct kivoAssetItem;

// The drawn object of a unit.
class IKivoView : public Object, public ILoadState, public IKivoSorter {
 public:
  virtual EKivoViewType ViewType() const = 0;
  virtual const kivoAssetItem& KivoAssetCfg() const = 0;
  // The instance of the asset's template; null once the view is disposed.
  virtual Node* KivoObj() const = 0;
  // The same node, for the many callers that rely on it; a fault once the view is disposed.
  virtual Node& TrsKivo() const = 0;
  // The root of the scene that the view was built in; null if it was built in none.
  virtual Node* SceneRoot() const = 0;
  // Stops listening and destroys the object.
  virtual void Dispose() = 0;
};

// Builds and sets up the view class that the asset's type names, under `sceneRoot` if there is one.
std::unique_ptr<IKivoView> CreateView(Node* sceneRoot, const kivoAssetItem& asset);

}  // namespace kivo
