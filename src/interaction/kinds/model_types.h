#pragma once

namespace kivo {

enum class EKivoSceneType { Invalid = 0, Normal = 1 };
enum class EKivoUnitType { Invalid = 0, Normal = 1 };

// Chooses the view class of an asset.
enum class EKivoViewType {
  Invalid = 0,
  Role = 1,
  Clothes = 2,
  Sprites = 3,
  Custom = 4,
  Armature = 5,
  NoHeadEmptyRoleModel = 6,
  HeadWear = 7,
  NoBodyEmptyHeadRoleModel = 8,
  ForeBackHeadwear = 9,
  NormalFakeRole = 10,
};

}  // namespace kivo
