#pragma once

#include <span>

#include "engine/core/math.h"

namespace kivo {

class IKivoScene;
class IKivoUnit;
struct constantItem;
struct kivoUnitItem;

// The unit factory, and the geometry that behaviours share.
class KivoInteractUtils {
 public:
  // Builds a row's unit inside its behaviours, enters it in AllUnitDict and answers the outermost
  // object. `scene` may be null; the caller enters the unit in the scene's table. Throws for a row
  // or a kind that does not exist.
  static IKivoUnit& GenerateNewUnit(int unitCfgID, IKivoScene* scene);
  static IKivoUnit& GenerateNewUnit(const kivoUnitItem& unitCfg, IKivoScene* scene);
  // GenerateNewUnit, then LoadUnitBaseData and an entry in the scene's table.
  static IKivoUnit& SpawnUnit(int unitCfgID, IKivoScene& scene);

  // The rows that stand in for an empty `unitRotate` and `unitScale`.
  static const constantItem& DefaultUnitRotationCfg();
  static const constantItem& DefaultUnitScaleCfg();
  // A row's `unitScale`, or the default.
  static Vec2 UnitScaleOf(const kivoUnitItem& unitCfg);

  // The world point under a screen point, at the depth of the current scene.
  static Vec3 ScreenPosToScenePos(Vec2 screenPos);

  // Whether the boxes around two segments overlap or touch.
  static bool IsRectCross(Vec2 st1, Vec2 end1, Vec2 st2, Vec2 end2);
  // Whether two segments cross; those that only touch do not.
  static bool IsLineSegmentCross(Vec2 st1, Vec2 end1, Vec2 st2, Vec2 end2);
  // The same, and `target` becomes the crossing, or zero if there is none.
  static bool GetCrossPoint(Vec2 st1, Vec2 end1, Vec2 st2, Vec2 end2, Vec2& target);
  // By the even-odd rule.
  static bool IsPointInPolygon(Vec2 p, std::span<const Vec2> points);
};

}  // namespace kivo
