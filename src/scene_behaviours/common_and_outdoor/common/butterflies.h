#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/animation/armature.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/tween.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// One butterfly: the armature "db", which is out of sight between flights.
class ButterflyItem final : public Object {
 public:
  static constexpr float ALPHA_ANIM_DURATION = 0.6f;
  static constexpr float PATH_ANIM_DURATION = 10;
  static constexpr std::array<std::string_view, 4> DBAnimList = {"hd1", "hd2", "hd3", "hd4"};

  explicit ButterflyItem(Node& node);
  void Dispose() { Retire(); }

  bool IsResting() const { return CurAnimName.empty(); }
  // Sends it off with a wing animation that no other butterfly is using, if there is one.
  void Start();

 private:
  Routine Fly(std::string_view animation);
  Tween Fade(float from, float to);

  static inline std::vector<Handle<ButterflyItem>> AllButterflies;

  Handle<Armature> db;
  std::string_view CurAnimName;  // Empty while it rests.
};

// A tap on "trigger" switches the swarm under "butterfly", and the particles "eff", on or off.
class Butterflies_CB final : public KivoCustomDecoratorBase {
 public:
  // The least and the most real seconds between two starts.
  static constexpr Vec2 RandomGenTime{1, 5};

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;
  void Dispose() override;

  // Sends off one of its own resting butterflies, so that a swarm flies where it was tapped. One
  // that is out of sight sends none, and leaves the wing animations to those that can be seen.
  void StartOne();

 private:
  void OnClickHandle(KivoGesture& gesture);
  // Any that rests, or null.
  ButterflyItem* GetValidButterfly() const;
  Routine Swarm();

  std::vector<std::unique_ptr<ButterflyItem>> butterflies_;
  Handle<Collider2D> colTrigger;
  Handle<ParticleSystem> psEff;
  bool animState = false;
};

}  // namespace kivo
