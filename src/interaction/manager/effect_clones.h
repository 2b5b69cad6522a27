#pragma once

#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace kivo {

class IKivoUnit;
class Node;

// Short effects, cloned from prototypes in the root template, drawn above the current scene and
// destroyed after a fixed time. Positions are in the world. Part of KivoInteractManager.
class EffectClones : public Object {
 public:
  static constexpr float FoodSmokeStayDuration = 3;
  static constexpr float FoodSmokeStopDuration = 3;

  void PlaySmokeEffAtPos(Vec3 position, Vec2 scale = {1, 1});
  void PlayStarEffAtPos(Vec3 position, Vec2 scale = {1, 1});
  void PlayFlareEffAtPos(Vec3 position, Vec2 scale = {1, 1});
  void PlayExplodeEffAtPos(Vec3 position, std::optional<Color> color = {}, Vec2 scale = {1, 1});
  void PlayWaterSplashAtPos(Vec3 position, Vec2 scale = {1, 1});
  void PlayClothesEffAtPos(Vec3 position, Vec2 scale = {1, 1});
  // Steam that follows `unit` (may be null) for a while, or until the unit is disposed.
  void PlayFoodSmoke(IKivoUnit* unit, Vec2 scale = {1, 1});

 protected:
  // Finds the prototypes below `root` and hides them.
  void FindPrototypes(Node& root);
  // Destroys the smoke and the stars that are showing.
  void DestroySmokesAndStars();

 private:
  // The highest sorting order of the current scene.
  virtual int TopOrder() const = 0;

  void PlayPuff(const Node& prototype, Vec3 position, Vec2 scale);

  Handle<Node> ps_smoke, ps_star, ps_flare, ps_foodSmoke, effExplode, effClothes, effSplash;
  std::vector<Handle<Node>> smokesAndStars_;
};

}  // namespace kivo
