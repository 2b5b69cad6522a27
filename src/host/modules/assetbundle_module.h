#pragma once

#include <string_view>

#include "host/modules/module.h"

namespace kivo {

// Boots the game's data, and loads packaged resources by path.
class AssetbundleModule final : public IModule {
 public:
  // The T (a template, sprite, font or clip) at the path; empty when there is none.
  template <class T>
  static auto LoadAsset(std::string_view path) {
    return T::Load(path);
  }
  // Every T under the path.
  template <class T>
  static auto LoadAll(std::string_view path) {
    return T::LoadAll(path);
  }

  // Loads the tables and the saves and counts this start. Throws a TableError for a bad table.
  void StartStep() override;

  bool ifAssetBundleLoaded = false;
};

}  // namespace kivo
