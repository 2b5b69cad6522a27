/*
 * Builds a scene from its table row, fits the camera to it and takes it down again. LoadSceneData
 * makes the units, applies their save records and stacks them; LoadSceneDefaultRoleData then notes
 * which holder each default character belongs to. Characters come from a shared pool and can move
 * between scenes, while other units are generated for the scene.
 */
#include "interaction/scenes/abs_kivo_scene.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/draw/camera.h"
#include "engine/resources/template.h"
#include "host/events/event_dispatcher.h"
#include "host/game_config.h"
#include "host/save/save_data.h"
#include "host/tables/data_manager.h"
#include "host/util/extensions.h"
#include "host/util/text.h"
#include "interaction/decorators/behaviour_families.h"
#include "interaction/manager/kivo_interact_manager.h"
#include "interaction/units/kivo_interact_utils.h"
#include "interaction/units/kivo_roles_manager.h"

namespace kivo {
namespace {

// The oldest live unit of that row, in any scene or none, that has a T.
template <class T>
KivoIndex OldestUnitWith(int unitCfgId) {
  for (const auto& [index, unit] : Interaction().AllUnitDict) {
    if (unit->ConfigId() == unitCfgId && FindBehaviour<T>(unit)) return index;
  }
  return {};
}

}  // namespace

AbsKivoScene::AbsKivoScene(Node& root, const QXKivoSaveData& saveProfile,
                           const kivoSceneItem& kivoSceneCfg)
    : row_(kivoSceneCfg), root_(Instantiate(kivoSceneCfg.sceneTemplate, &root)) {
  // Only pointers are kept, so the profile must outlive the scene. If two records share a UnitID,
  // the later one wins.
  for (const KivoUnitSaveData& record : saveProfile.Datas) SaveDataDict[record.UnitID] = &record;
  root_->SetLocalPosition(Default_Scene_Local_Pos);
  root_->SetLocalRotation(0);
  root_->SetLocalScale({1, 1});
}

void AbsKivoScene::AddRoleDataToTargetScene(IKivoUnit* role, IKivoScene& target) {
  if (!role) return;
  target.AddUnit(*role);
  role->Root().SetParent(&target.KivoScene());
}

// The character's possessions leave before its own entry does, and the event comes last, when it
// no longer belongs to the scene.
void AbsKivoScene::RemoveRoleFromScene(IKivoUnit& role, IKivoScene& scene) {
  role.SetUnitInScene(nullptr);
  if (auto* character = FindBehaviour<IKivoCharacter>(role)) {
    character->RemoveRolePossessionsFromCurScene(scene);
  }
  scene.SceneUnitDict().Remove(role.UnitIndex());
  Events().dispatch(EGameEvent::START_MOVE_DRAGGER, role.UnitIndex());
}

void AbsKivoScene::LoadSceneData() {
  for (const int unitCfgId : row_.sceneUnits) {
    // One unit that cannot be built leaves a gap, not an empty location.
    Guarded([&] {
      IKivoUnit& unit = BuildUnit(unitCfgId);
      unit.LoadUnitBaseData();
      const KivoUnitSaveData* record = SaveDataDict.Get(unitCfgId);
      // A unit without a record gets an empty one, so LoadSaveData runs either way.
      unit.LoadSaveData(record ? *record : KivoUnitSaveData{});
      AddUnit(unit);
    });
  }
  // Stacking waits until all units are entered.
  ReOrder(0, true);
}

// A unit row that some role row names is a character and comes from the pool, already entered in
// the scene; AddUnit in LoadSceneData then just sets the same entry again.
IKivoUnit& AbsKivoScene::BuildUnit(int unitCfgId) {
  for (const auto& [roleId, roleRow] : DataManager::Instance().p_kivoRole.Dict) {
    if (roleRow.kivoUnitId != unitCfgId) continue;
    IKivoUnit& role = KivoRolesManager::Instance().GetRolesFromPool(roleId);
    AddRoleDataToTargetScene(&role, *this);
    if (auto* character = FindBehaviour<IKivoCharacter>(role)) character->AddRoleToScene(*this);
    return role;
  }
  return KivoInteractUtils::GenerateNewUnit(unitCfgId, this);
}

void AbsKivoScene::LoadSceneDefaultRoleData() {
  // Each item is guarded by itself, so a malformed one costs only its own place.
  for (const std::string& item : row_.sceneDefaultRoles) Guarded([&] { AddDefaultRole(item); });
}

// An item is "roleUnitId|holderUnitId|holdTypeId|x;y;z|storeType".
void AbsKivoScene::AddDefaultRole(std::string_view item) {
  const auto parts = SplitAt(item, '|');
  DSceneRolePos place;
  // The search covers AllUnitDict, so the character or holder may stand in another scene.
  place.RoleIndex = OldestUnitWith<IKivoCharacter>(IntOf(parts.at(0)));
  place.ContainerIndex = OldestUnitWith<IKivoHolder>(IntOf(parts.at(1)));
  place.holdTypeId = IntOf(parts.at(2));
  place.RoleWorldPos = Extensions::String2Vec3(parts.at(3));
  place.StoreType = ERoleStoreType{IntOf(parts.at(4))};
  if (place.RoleIndex && place.ContainerIndex) {
    rolePlaces_[place.RoleIndex] = place;
  } else {
    Log::Error(fmt::format("scene {}: no such character or holder: {}", row_.id, item));
  }
}

Vec3 AbsKivoScene::InitSceneCamera(Camera* cam, Vec2& camMoveRange, Vec2& camRealMoveRange) {
  camMoveRange = camRealMoveRange = {};
  if (!cam) return {};

  // A screen wider than the reference sees more to each side, so its camera must stop sooner.
  const Vec2 reference = GameConfig::StandardScreenResolution;
  const Vec2 screen = Screen::Size();
  // Half the extra width in world units. With size 5 and aspects of 2 against 1.5 it is 2.5, so a
  // range of -10 to 10 becomes -7.5 to 7.5. A narrower screen makes it negative and widens the
  // range.
  const float extra = cam->OrthographicSize() * (screen.x / screen.y - reference.x / reference.y);
  camMoveRange = Extensions::String2Vec2(row_.camRange);
  const float left = camMoveRange.x + extra;
  const float right = camMoveRange.y - extra;
  // Limits that cross, such as 0.5 and -0.5, are replaced by their midpoint, which keeps the Clamp
  // below valid.
  camRealMoveRange = left <= right ? Vec2(left, right) : Vec2((left + right) / 2);

  Vec3 position = Extensions::String2Vec3(row_.camDefaultPos);
  position.x = Clamp(position.x, camRealMoveRange.x, camRealMoveRange.y);
  cam->GetNode().SetLocalPosition(position);
  return position;
}

void AbsKivoScene::Dispose() {
  for (const Handle<IKivoUnit>& unit : units_.Values()) {
    // Disposing one unit may end others in the list, hence the test.
    if (unit.IsLive()) unit->Dispose();
  }
  units_.Clear();
  if (root_) root_->Destroy();
  root_ = nullptr;
}

// A scene without units counts as not loaded, as does one that has been disposed.
bool AbsKivoScene::IfLoaded() const {
  return root_ && !units_.IsEmpty() && std::ranges::all_of(units_, [](const auto& entry) {
           return entry.second && entry.second->IfLoaded();
         });
}

}  // namespace kivo
