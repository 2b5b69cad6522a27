#pragma once

#include "interaction/scenes/scene_role_pos.h"
#include "interaction/units/kivo_unit.h"

namespace kivo {

class Camera;
class KivoDropperCatcherBehaviourDecoratorBase;
struct kivoSceneItem;

// One location: its template, its units and the order in which they are drawn.
class IKivoScene : public Object, public ILoadState, public IKivoSorter {
 public:
  using Catcher = KivoDropperCatcherBehaviourDecoratorBase;

  virtual UnitDict& SceneUnitDict() = 0;
  // The place of each character, by the character's index.
  virtual OrderedMap<KivoIndex, DSceneRolePos>& SceneRolePosDict() = 0;
  // The root node, under which the units' views are built.
  virtual Node& KivoScene() const = 0;
  virtual EKivoSceneType SceneType() const = 0;
  virtual const kivoSceneItem& KivoSceneCfg() const = 0;
  // Builds the units of the row and stacks them.
  virtual void LoadSceneData() = 0;
  // Puts the camera (may be null) at the scene's start and answers that position. The ranges become
  // the row's limits for the camera's x, and the same fitted to this screen.
  virtual Vec3 InitSceneCamera(Camera* cam, Vec2& camMoveRange, Vec2& camRealMoveRange) = 0;
  // Disposes the units and destroys the root node.
  virtual void Dispose() = 0;

  // Re-stacks a unit whose drawing has changed, and those above it as far as needed.
  virtual void ReorderAll(IKivoUnit* unit) = 0;
  virtual void ReorderAll(KivoIndex index) = 0;

  // The floors and shelves. Each enters itself as it is built.
  virtual OrderedMap<KivoIndex, Handle<Catcher>>& SceneDropperCatcher() = 0;
  // Where full balloons go; null if the scene has no such place.
  virtual Catcher* BalloonCatcher() const = 0;
  virtual void SetBalloonCatcher(Handle<Catcher> catcher) = 0;
  // Whether the layout save has a record for that kivoUnit row.
  virtual bool HasSaveData(int unitCfgId) const = 0;

  // The id of the scene's row.
  int SceneId() const;
  // Enters the unit in SceneUnitDict and makes this its scene. The view stays where it is.
  void AddUnit(IKivoUnit& unit);
  // The first unit of that kivoUnit row, or null.
  IKivoUnit* FindByConfigId(int unitCfgId);
  // The first unit that the collider belongs to, or null.
  IKivoUnit* FindByCollider(const Collider2D* collider);
  // The last such unit, or null.
  IKivoUnit* FindLastByCollider(const Collider2D* collider);
};

}  // namespace kivo
