/*
 * Keeps one typed table for each kind of row, all held by value in a single object. Code that
 * knows the row type uses the member directly, while code that treats all tables alike goes
 * through All or Named and sees only AnyTable.
 */
#pragma once

#include <vector>

#include "host/tables/rows.h"
#include "host/tables/table.h"

namespace kivo {

// The 28 configuration tables.
struct Tables {
  Tables();
  ~Tables();

  // Every table, in load order.
  std::vector<AnyTable*> All();
  // The table of that name, or null.
  AnyTable* Named(std::string_view name);

  // A new table needs three changes that must agree: a member here, its name in the constructor
  // and its address in All. The compiler does not notice a missing entry in All. The members are
  // constructed in this order and destroyed in reverse.
  Table<constantItem> p_constant;
  Table<localizationItem> p_localization;
  Table<localizationAudioItem> p_localizationAudio;
  Table<localizationTextItem> p_localizationText;
  Table<kivoAssetItem> p_kivoAsset;
  Table<kivoAudioItem> p_kivoAudio;
  Table<kivoBehaviourItem> p_kivoBehaviour;
  Table<kivoBResultItem> p_kivoBResult;
  Table<kivoClickableBehaviourItem> p_kivoClickableBehaviour;
  Table<kivoClothesItem> p_kivoClothes;
  Table<kivoCreateBResultItem> p_kivoCreateBResult;
  Table<kivoCustomBehaviourItem> p_kivoCustomBehaviour;
  Table<kivoDefaultBResultItem> p_kivoDefaultBResult;
  Table<kivoDisposeBResultItem> p_kivoDisposeBResult;
  Table<kivoDraggerBehaviourItem> p_kivoDraggerBehaviour;
  Table<kivoDropperBehaviourItem> p_kivoDropperBehaviour;
  Table<kivoDropperCatcherBehaviourItem> p_kivoDropperCatcherBehaviour;
  Table<kivoEatableBehaviourItem> p_kivoEatableBehaviour;
  Table<kivoGenerateBehaviourItem> p_kivoGenerateBehaviour;
  Table<kivoHeadwearOffsetItem> p_kivoHeadwearOffset;
  Table<kivoHolderBehaviourItem> p_kivoHolderBehaviour;
  Table<kivoPlacerBehaviourItem> p_kivoPlacerBehaviour;
  Table<kivoRoleItem> p_kivoRole;
  Table<kivoRollbackBehaviourItem> p_kivoRollbackBehaviour;
  Table<kivoSceneItem> p_kivoScene;
  Table<kivoTriggerAreaItem> p_kivoTriggerArea;
  Table<kivoUnitItem> p_kivoUnit;
  Table<puzzlePropItem> p_puzzleProp;
};

}  // namespace kivo
