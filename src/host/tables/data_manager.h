#pragma once

#include <string_view>

#include "host/tables/tables.h"
#include "host/util/singleton.h"

namespace kivo {

// The game's configuration tables. They are loaded once, at boot, so a row's address may be kept.
class DataManager : public Singleton<DataManager>, public Tables {
 public:
  // Loads every table. Throws TableError, naming the table, if one is missing or damaged.
  void LoadAll();
  // Loads the table `name` from the resource "binconfigdata/<name>"; throws as LoadAll does.
  void Load(std::string_view name);

  // Each lookup returns the row of `id`, or logs the miss and returns null.
  const constantItem* GetConstantItemByID(int id) const;
  const localizationItem* GetLocalizationItemByID(int id) const;
  const localizationAudioItem* GetLocalizationAudioItemByID(int id) const;
  const localizationTextItem* GetLocalizationTextItemByID(int id) const;
  const kivoAssetItem* GetKivoAssetItemByID(int id) const;
  const kivoAudioItem* GetKivoAudioItemByID(int id) const;
  const kivoBehaviourItem* GetKivoBehaviourItemByID(int id) const;
  const kivoBResultItem* GetKivoBResultItemByID(int id) const;
  const kivoClickableBehaviourItem* GetKivoClickableBehaviourItemByID(int id) const;
  const kivoClothesItem* GetKivoClothesItemByID(int id) const;
  const kivoCreateBResultItem* GetKivoCreateBResultItemByID(int id) const;
  const kivoCustomBehaviourItem* GetKivoCustomBehaviourItemByID(int id) const;
  const kivoDefaultBResultItem* GetKivoDefaultBResultItemByID(int id) const;
  const kivoDisposeBResultItem* GetKivoDisposeBResultItemByID(int id) const;
  const kivoDraggerBehaviourItem* GetKivoDraggerBehaviourItemByID(int id) const;
  const kivoDropperBehaviourItem* GetKivoDropperBehaviourItemByID(int id) const;
  const kivoDropperCatcherBehaviourItem* GetKivoDropperCatcherBehaviourItemByID(int id) const;
  const kivoEatableBehaviourItem* GetKivoEatableBehaviourItemByID(int id) const;
  const kivoGenerateBehaviourItem* GetKivoGenerateBehaviourItemByID(int id) const;
  const kivoHeadwearOffsetItem* GetKivoHeadwearOffsetItemByID(int id) const;
  const kivoHolderBehaviourItem* GetKivoHolderBehaviourItemByID(int id) const;
  const kivoPlacerBehaviourItem* GetKivoPlacerBehaviourItemByID(int id) const;
  const kivoRoleItem* GetKivoRoleItemByID(int id) const;
  const kivoRollbackBehaviourItem* GetKivoRollbackBehaviourItemByID(int id) const;
  const kivoSceneItem* GetKivoSceneItemByID(int id) const;
  const kivoTriggerAreaItem* GetKivoTriggerAreaItemByID(int id) const;
  const kivoUnitItem* GetKivoUnitItemByID(int id) const;
  const puzzlePropItem* GetPuzzlePropItemByID(int id) const;
};

}  // namespace kivo
