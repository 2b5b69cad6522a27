/*
 * The game's tables are filled from resources and their rows handed out by id. Load finds a table
 * by name, reads its bytes and has ReadTable fill it; LoadAll does this for each table that All()
 * lists. The getters all go through Lookup, each with its own table. Failures are treated in two
 * ways: a missing table throws, while a missing row is logged and given back as null.
 */
#include "host/tables/data_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "host/tables/table_reader.h"

namespace kivo {
namespace {

// Finds a row by its id. An unknown id is logged together with the table's name, which tells the
// tables apart when the same number is asked of several. The caller gets null then and has to test
// for it.
template <class Item>
const Item* Lookup(const Table<Item>& table, int id) {
  const Item* row = table.Dict.Find(id);
  if (!row) Log::Error(fmt::format("can't find the id {} in {}", id, table.Name()));
  return row;
}

}  // namespace

void DataManager::LoadAll() {
  // Each table is passed on by name and looked up again, so Named must know every name that All()
  // yields. The first table that is missing throws and ends the loop, leaving those after it
  // unloaded.
  for (const AnyTable* table : All()) Load(table->Name());
}

void DataManager::Load(std::string_view name) {
  AnyTable* table = Named(name);
  // A name that Named does not know and a resource that cannot be read both end as an empty
  // optional, and so as the same error.
  const std::optional<std::string> bytes = table ? Resources::Read(table->Path()) : std::nullopt;
  if (!bytes) throw TableError(fmt::format("the table {} is missing", name));
  // Reached only with a table found and its bytes read, so neither dereference can meet an empty
  // value.
  ReadTable(*bytes, *table);
}

// This getter and those below differ only in the row type and the table. The row is const, so
// callers can read it but not change it.
const constantItem* DataManager::GetConstantItemByID(int id) const {
  return Lookup(p_constant, id);
}

const localizationItem* DataManager::GetLocalizationItemByID(int id) const {
  return Lookup(p_localization, id);
}

const localizationAudioItem* DataManager::GetLocalizationAudioItemByID(int id) const {
  return Lookup(p_localizationAudio, id);
}

const localizationTextItem* DataManager::GetLocalizationTextItemByID(int id) const {
  return Lookup(p_localizationText, id);
}

const kivoAssetItem* DataManager::GetKivoAssetItemByID(int id) const {
  return Lookup(p_kivoAsset, id);
}

const kivoAudioItem* DataManager::GetKivoAudioItemByID(int id) const {
  return Lookup(p_kivoAudio, id);
}

const kivoBehaviourItem* DataManager::GetKivoBehaviourItemByID(int id) const {
  return Lookup(p_kivoBehaviour, id);
}

// An id is looked up in this table alone; the create, default and dispose results have their own
// tables and getters.
const kivoBResultItem* DataManager::GetKivoBResultItemByID(int id) const {
  return Lookup(p_kivoBResult, id);
}

const kivoClickableBehaviourItem* DataManager::GetKivoClickableBehaviourItemByID(int id) const {
  return Lookup(p_kivoClickableBehaviour, id);
}

const kivoClothesItem* DataManager::GetKivoClothesItemByID(int id) const {
  return Lookup(p_kivoClothes, id);
}

const kivoCreateBResultItem* DataManager::GetKivoCreateBResultItemByID(int id) const {
  return Lookup(p_kivoCreateBResult, id);
}

const kivoCustomBehaviourItem* DataManager::GetKivoCustomBehaviourItemByID(int id) const {
  return Lookup(p_kivoCustomBehaviour, id);
}

const kivoDefaultBResultItem* DataManager::GetKivoDefaultBResultItemByID(int id) const {
  return Lookup(p_kivoDefaultBResult, id);
}

const kivoDisposeBResultItem* DataManager::GetKivoDisposeBResultItemByID(int id) const {
  return Lookup(p_kivoDisposeBResult, id);
}

const kivoDraggerBehaviourItem* DataManager::GetKivoDraggerBehaviourItemByID(int id) const {
  return Lookup(p_kivoDraggerBehaviour, id);
}

const kivoDropperBehaviourItem* DataManager::GetKivoDropperBehaviourItemByID(int id) const {
  return Lookup(p_kivoDropperBehaviour, id);
}

// The dropper's and the catcher's rows are in separate tables, so an id from one is not to be used
// with the other's getter.
const kivoDropperCatcherBehaviourItem* DataManager::GetKivoDropperCatcherBehaviourItemByID(
    int id) const {
  return Lookup(p_kivoDropperCatcherBehaviour, id);
}

const kivoEatableBehaviourItem* DataManager::GetKivoEatableBehaviourItemByID(int id) const {
  return Lookup(p_kivoEatableBehaviour, id);
}

const kivoGenerateBehaviourItem* DataManager::GetKivoGenerateBehaviourItemByID(int id) const {
  return Lookup(p_kivoGenerateBehaviour, id);
}

const kivoHeadwearOffsetItem* DataManager::GetKivoHeadwearOffsetItemByID(int id) const {
  return Lookup(p_kivoHeadwearOffset, id);
}

const kivoHolderBehaviourItem* DataManager::GetKivoHolderBehaviourItemByID(int id) const {
  return Lookup(p_kivoHolderBehaviour, id);
}

const kivoPlacerBehaviourItem* DataManager::GetKivoPlacerBehaviourItemByID(int id) const {
  return Lookup(p_kivoPlacerBehaviour, id);
}

const kivoRoleItem* DataManager::GetKivoRoleItemByID(int id) const {
  return Lookup(p_kivoRole, id);
}

const kivoRollbackBehaviourItem* DataManager::GetKivoRollbackBehaviourItemByID(int id) const {
  return Lookup(p_kivoRollbackBehaviour, id);
}

const kivoSceneItem* DataManager::GetKivoSceneItemByID(int id) const {
  return Lookup(p_kivoScene, id);
}

const kivoTriggerAreaItem* DataManager::GetKivoTriggerAreaItemByID(int id) const {
  return Lookup(p_kivoTriggerArea, id);
}

const kivoUnitItem* DataManager::GetKivoUnitItemByID(int id) const {
  return Lookup(p_kivoUnit, id);
}

// A further table needs a getter like this one, and must also be known to All() and Named, or
// LoadAll will not fill it and the getter will find no rows.
const puzzlePropItem* DataManager::GetPuzzlePropItemByID(int id) const {
  return Lookup(p_puzzleProp, id);
}

}  // namespace kivo
