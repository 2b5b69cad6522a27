/*
 * Checks the pool of characters and how a scene takes them from it and lets them go. The fixture
 * makes the tower's row build a Doll, which is both character and holder, and adds a role that
 * points to that row. Both have to be in place before the pool builds its first unit. The second
 * test then follows one Doll from the pool into a scene and out again.
 */
#include "host/tables/data_manager.h"
#include "interaction/units/kivo_roles_manager.h"
#include "probe.h"

namespace kivo {
namespace {

constexpr int kRole = 990;

// Stands in for the character holder, and for any other.
struct Doll : KivoBehaviourDecoratorBase, IKivoCharacter, IKivoHolder {
  using KivoBehaviourDecoratorBase::KivoBehaviourDecoratorBase;

  const kivoRoleItem& KivoRoleCfg() const override {
    // Relies on the row that RolesTest adds, as the pointer is used without a check.
    return *DataManager::Instance().GetKivoRoleItemByID(kRole);
  }
  // Only remembers the scene, so that a test can see whether the character's belongings were added
  // or removed.
  void AddRoleToScene(IKivoScene& scene) override { luggageIn = &scene; }
  void RemoveRolePossessionsFromCurScene(IKivoScene&) override { luggageIn = nullptr; }

  UnitDict& ContainedUnits() override { return held; }
  EHolderType HolderType() const override { return EHolderType::RoleHolder; }
  const TriggerShape& TriggerInfo() const override { return trigger; }
  Vec2 HolderSize() const override { return {}; }
  std::string_view HoldRootPath() const override { return {}; }
  bool CanPlacerPutOnThisHolder(IKivoPlacer&, int&) override { return false; }
  Node* SetPlacerOnHolder(const RaycastHit2D&, KivoPlacerDecoratorBase&, int, bool) override {
    return nullptr;
  }
  void RemovePlacer(KivoPlacerDecoratorBase&) override {}
  bool GetHolderFilterCondition(const RaycastHit2D&) override { return false; }

  IKivoScene* luggageIn = nullptr;
  UnitDict held;
  TriggerShape trigger;
};

// The playroom's tower plays a character.
class RolesTest : public LocationTest {
 protected:
  RolesTest() {
    Wrap<EHolderType::RoleHolder, Doll>(Row("tower"));
    DataManager::Instance().p_kivoRole.Dict[kRole] = {.id = kRole, .kivoUnitId = Row("tower").id};
  }

  KivoRolesManager& pool = KivoRolesManager::Instance();
};

TEST_F(RolesTest, ThePoolBuildsUntilACharacterIsReleasedAndParksItEveryTime) {
  IKivoUnit& first = pool.GetRolesFromPool(kRole);
  IKivoUnit& second = pool.GetRolesFromPool(kRole);
  // Nothing has been released yet, so each request builds a new unit.
  EXPECT_NE(&first, &second);
  pool.RelesaeRoleToPool(&second);
  pool.RelesaeRoleToPool(&first);
  // The unit released first is handed out first.
  EXPECT_EQ(&pool.GetRolesFromPool(kRole), &second);

  Node& drawerItem = Node::Create("item");
  // Released while it hangs below another node, the unit has to be moved away from there, or it
  // would be destroyed together with the item.
  second.Root().SetParent(&drawerItem);
  pool.RelesaeRoleToPool(&second);
  drawerItem.Destroy();
  StepFrames();
  EXPECT_FALSE(second.Root().IsActiveInHierarchy());
}

TEST_F(RolesTest, ASceneTakesItsCharactersFromThePoolAndKnowsTheirPlaces) {
  Wrap<EHolderType::RoleHolder, Doll>(Row("back_brick"));
  const std::string role = std::to_string(Row("tower").id);
  // The first text puts the character on the back brick with hold type 2 at 1;2;3. The second
  // names the same character again with another container, and the place read back below is still
  // the first one.
  DataManager::Instance().p_kivoScene.Dict[901].sceneDefaultRoles = {
      role + "|" + std::to_string(Row("back_brick").id) + "|2|1;2;3|1", role + "|404|0|0;0;0|2"};
  // Built and released ahead of time, so that the scene has a known object to take. The address
  // check below proves that it did not build another.
  auto& doll = dynamic_cast<Doll&>(pool.GetRolesFromPool(kRole));
  pool.RelesaeRoleToPool(&doll);

  // Without the HUD, whose drawer needs true characters.
  Interaction().Init();
  Interaction().ChangeToScene(901);
  AbsKivoScene& scene = *Interaction().CurScene;
  EXPECT_EQ(&Unit("tower"), &doll);
  EXPECT_EQ(doll.luggageIn, &scene);
  EXPECT_TRUE(doll.Root().IsActiveInHierarchy());
  const DSceneRolePos place = scene.SceneRolePosDict().Get(doll.UnitIndex());
  EXPECT_EQ(place.ContainerIndex, Unit("back_brick").UnitIndex());
  EXPECT_EQ(place.StoreType, ERoleStoreType::Holder);
  EXPECT_EQ(place.holdTypeId, 2);
  EXPECT_EQ(place.RoleWorldPos, Vec3(1, 2, 3));

  // Leaving undoes all three ties: the belongings, the unit's scene and the scene's own list.
  AbsKivoScene::RemoveRoleFromScene(doll, scene);
  EXPECT_FALSE(doll.luggageIn || doll.UnitInScene() || scene.FindByConfigId(doll.ConfigId()));
}

}  // namespace
}  // namespace kivo
