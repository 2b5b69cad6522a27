#pragma once

#include <string_view>

#include "interaction/scenes/kivo_scene.h"

namespace kivo {

struct QXKivoSaveData;

class AbsKivoScene : public IKivoScene {
 public:
  static constexpr Vec3 Default_Scene_Local_Pos{0, 0, 10};
  static constexpr int MAX_SORTORDER_THRESHOLD = 10;

  // Instantiates the row's template under `root`.
  AbsKivoScene(Node& root, const QXKivoSaveData& saveProfile, const kivoSceneItem& kivoSceneCfg);

  // Enters a character (null is ignored) in `target` and moves its view under that scene's root.
  static void AddRoleDataToTargetScene(IKivoUnit* role, IKivoScene& target);
  // Takes a character and all it wears and holds out of `scene`, and off whatever it rests on.
  static void RemoveRoleFromScene(IKivoUnit& role, IKivoScene& scene);

  // Fills SceneRolePosDict from the row. An item whose character or container is missing is
  // skipped.
  virtual void LoadSceneDefaultRoleData();

  UnitDict& SceneUnitDict() override { return units_; }
  OrderedMap<KivoIndex, DSceneRolePos>& SceneRolePosDict() override { return rolePlaces_; }
  Node& KivoScene() const override { return *root_; }
  const kivoSceneItem& KivoSceneCfg() const override { return row_; }
  void LoadSceneData() override;
  Vec3 InitSceneCamera(Camera* cam, Vec2& camMoveRange, Vec2& camRealMoveRange) override;
  void Dispose() override;
  void ReorderAll(IKivoUnit* unit) override;
  void ReorderAll(KivoIndex index) override;
  OrderedMap<KivoIndex, Handle<Catcher>>& SceneDropperCatcher() override { return catchers_; }
  Catcher* BalloonCatcher() const override { return balloonCatcher_.Get(); }
  void SetBalloonCatcher(Handle<Catcher> catcher) override { balloonCatcher_ = catcher; }
  bool HasSaveData(int unitCfgId) const override { return SaveDataDict.Contains(unitCfgId); }

  KivoRenderOrder RenderOrder() const override { return order_; }
  void SetRenderOrder(KivoRenderOrder order) override { order_ = order; }
  // Stacks every unit afresh.
  void ReOrder(int baseOrder, bool ifSaveOrder) override;
  float OrderCondition() const override { return 0; }
  bool IfLoaded() const override;

 private:
  IKivoUnit& BuildUnit(int unitCfgId);
  void AddDefaultRole(std::string_view item);
  // Re-orders the unit, notes its range and answers the end of that.
  int Stack(IKivoUnit& unit, int baseOrder);

  const kivoSceneItem& row_;
  Handle<Node> root_;
  UnitDict units_;
  OrderedMap<KivoIndex, DSceneRolePos> rolePlaces_;
  OrderedMap<KivoIndex, Handle<Catcher>> catchers_;
  Handle<Catcher> balloonCatcher_;
  // By unit row id. The manager keeps the records.
  OrderedMap<int, const KivoUnitSaveData*> SaveDataDict;
  OrderedMap<KivoIndex, KivoRenderOrder> OrderedUnits;  // Back to front.
  KivoRenderOrder order_;
};

class NormalKivoScene final : public AbsKivoScene {
 public:
  using AbsKivoScene::AbsKivoScene;

  EKivoSceneType SceneType() const override { return EKivoSceneType::Normal; }
};

}  // namespace kivo
