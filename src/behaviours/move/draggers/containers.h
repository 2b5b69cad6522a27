#pragma once

#include <vector>

#include "behaviours/move/draggers/dragger.h"

namespace kivo {

// A cup or glass that is full or empty. It is filled by what is poured onto one of its colliders.
class KivoDraggerWaterContainer : public KivoDraggerDecorator {
 public:
  enum class EWaterState { Invalid, Full, Empty };

  using KivoDraggerDecorator::KivoDraggerDecorator;
  void SetUp() override;

  EWaterState WaterState() const { return waterState_; }
  // A change comes with a puff of smoke, and filling with a sound.
  void SetWaterState(EWaterState state);

 protected:
  // At the first load of its scene.
  virtual void InitState() { ChangeWaterState(EWaterState::Empty, false); }
  virtual void ChangeWaterState(EWaterState state, bool /*withEffect*/) { waterState_ = state; }
  // Something meant for this kind of unit is poured onto, or drawn from, `collider`.
  virtual void FullfillHandle(const Collider2D* collider, int contentId);
  virtual void EmptyHandle(const Collider2D* collider);

 private:
  bool IsAmong(const std::vector<int>& unitCfgIds) const;

  EWaterState waterState_ = EWaterState::Invalid;
};

// Shows its node "full" while it is full.
class KivoDraggerWCShowhide : public KivoDraggerWaterContainer {
 public:
  static constexpr std::string_view FULL_NODE_NAME = "full";
  using KivoDraggerWaterContainer::KivoDraggerWaterContainer;

 protected:
  void ChangeWaterState(EWaterState state, bool withEffect) override;
};

// A character drinks from it when it is held to the mouth.
class KivoDraggerDrinkableWCShowhide : public KivoDraggerWCShowhide {
 public:
  static constexpr Vec2 ScreenOffset{0, 100};

  using KivoDraggerWCShowhide::KivoDraggerWCShowhide;
  void SetUp() override;

 protected:
  void Probe(KivoGesture& gesture) override;
  // Whether there is any point in offering it.
  virtual bool BeenEatenEventValid() const { return true; }
};

// Shows the juice it holds on its node "juice". A juice goes by the id of its fruit.
class KivoDraggerJuiceCup final : public KivoDraggerDrinkableWCShowhide {
 public:
  using KivoDraggerDrinkableWCShowhide::KivoDraggerDrinkableWCShowhide;
  std::optional<int> CurJuiceId() const { return curJuiceId_; }

 private:
  void InitState() override;
  void ChangeWaterState(EWaterState state, bool withEffect) override;
  void FullfillHandle(const Collider2D* collider, int contentId) override;
  void EmptyHandle(const Collider2D*) override { SetWaterState(EWaterState::Empty); }
  bool BeenEatenEventValid() const override { return WaterState() == EWaterState::Full; }
  void ShowJuice();

  std::optional<int> curJuiceId_;
};

// Fills itself under a spout of the coffee machine, with that spout's drink.
class KivoDraggerSeashoreCoffeeCup final : public KivoDraggerDrinkableWCShowhide {
 public:
  using KivoDraggerDrinkableWCShowhide::KivoDraggerDrinkableWCShowhide;
  void SetUp() override;

 private:
  void Probe(KivoGesture& gesture) override;
  void ChangeWaterState(EWaterState state, bool withEffect) override;
  void FullfillHandle(const Collider2D*, int contentId) override;
  void EmptyHandle(const Collider2D*) override { SetWaterState(EWaterState::Empty); }

  int curChangeID_ = 0;  // The drink poured last and not yet shown.
};

}  // namespace kivo
