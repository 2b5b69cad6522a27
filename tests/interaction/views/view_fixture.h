/*
 * Makes views and units for the view tests and reads drawing orders and sprites back from their
 * nodes. The rows and views it makes stay in the fixture until the test ends, so tests can work
 * with plain references.
 */
#pragma once

#include <deque>
#include <string>

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"
#include "host/events/event_dispatcher.h"
#include "host/tables/data_manager.h"
#include "interaction/units/kivo_interact_utils.h"
#include "interaction/units/kivo_unit.h"
#include "interaction/views/kivo_role_view.h"
#include "support/booted_game.h"
#include "support/frames.h"

namespace kivo {

// Builds views of the game's own drawings, without any behaviour around them.
class ViewFixture : public BootedGame {
 protected:
  template <class View = IKivoView>
  View& MakeView(EKivoViewType type, std::string path) {
    const auto& asset = assets_.emplace_back(0, static_cast<int>(type), std::move(path));
    // The cast is to a reference, so a View that does not fit the type throws instead of giving
    // null.
    return dynamic_cast<View&>(*views_.emplace_back(CreateView(nullptr, asset)));
  }

  KivoRoleView& MakeCharacter() {
    return MakeView<KivoRoleView>(EKivoViewType::Role, "characters/people/finn");
  }

  IKivoUnit& MakeUnit(std::string_view path) {
    kivoUnitItem& row = units_.emplace_back();
    row.unitType = static_cast<int>(EKivoUnitType::Normal);
    // A unit names its drawing by id, so the id is looked up from the path.
    for (const auto& [id, asset] : DataManager::Instance().p_kivoAsset.Dict) {
      if (asset.assetPath == path) row.unitAssetID = id;
    }
    return KivoInteractUtils::GenerateNewUnit(row, nullptr);
  }

  static int OrderAt(const IKivoView& view, std::string_view path) {
    return view.TrsKivo().At<SortedComponent>(path).SortingOrder();
  }

  static std::string SpriteAt(const IKivoView& view, std::string_view path) {
    const SpriteRef& sprite = view.TrsKivo().At<SpriteRenderer>(path).GetSprite();
    return sprite ? sprite->Name() : "";
  }

 private:
  // A deque keeps references to its elements valid as it grows at the end. Members are destroyed
  // in reverse, so the views go before these rows.
  std::deque<kivoAssetItem> assets_;
  std::deque<kivoUnitItem> units_;
  std::deque<std::unique_ptr<IKivoView>> views_;
};

}  // namespace kivo
