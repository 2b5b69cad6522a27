#pragma once

#include "behaviours/move/droppers/dropper.h"

namespace kivo {

class KivoPlacerBalloon;

class KivoDropperNormal : public KivoDropperDecorator {
 public:
  using KivoDropperDecorator::KivoDropperDecorator;
  EDropperType DropType() const override { return EDropperType::Normal; }
};

class KivoDropperClothes final : public KivoDropperDecorator {
 public:
  using KivoDropperDecorator::KivoDropperDecorator;
};

class KivoDropperHeadwear final : public KivoDropperDecorator {
 public:
  using KivoDropperDecorator::KivoDropperDecorator;
};

// A character on a catcher notes its place and goes to the drawer when its location is left.
class KivoDropperRole final : public KivoDropperDecorator {
 public:
  using KivoDropperDecorator::KivoDropperDecorator;
  void SetUp() override;

 private:
  void OnSceneHideHandle(int hiddenSceneId, int nextSceneId);
};

// Falls like anything else until it is full, and then rises to the scene's balloon catcher.
class KivoDropperBalloon final : public KivoDropperNormal {
 public:
  using KivoDropperNormal::KivoDropperNormal;
  Vec2 DropNodeOffset() const override;
  Vec2 SortNodeOffset() const override;

 private:
  Catcher* CanFindAValidDropperCatcher() override;
  KivoPlacerBalloon& Balloon() const;

  mutable Handle<KivoPlacerBalloon> balloon_;
};

}  // namespace kivo
