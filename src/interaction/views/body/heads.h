#pragma once

#include <string_view>

#include "interaction/units/kivo_index.h"
#include "interaction/views/body/body_part.h"

namespace kivo {

class Armature;
class SpriteRenderer;

// A head that can wear headwear. The defaults are those of a head without a face.
class IBodyHead : public RoleBodyPartBase {
 public:
  IBodyHead(IBody& body, Node& root);

  EBodyPart BodyType() const override { return EBodyPart::Head; }
  // Where worn headwear is put.
  Node& ClothesRoot() const { return *clothesRoot_; }

  void SetForeHeadwearReorder(ReorderAct act) { foreHeadwearReorder_ = std::move(act); }
  void SetBackHeadwearReorder(ReorderAct act) { backHeadwearReorder_ = std::move(act); }
  // Numbers the headwear's back part, which starts the head's range; answers the last order taken.
  int ReorderBack(int baseOrder);
  // Numbers the head and then the headwear's fore part, which ends the range.
  int ReorderFront(int baseOrder);

  virtual void StartEatHandle(KivoIndex /*food*/) {}
  virtual void StartDrinkHandle(KivoIndex /*drink*/) {}
  virtual bool IsEating() const { return false; }
  virtual void GrowGrassOnTheHead() {}

 protected:
  // Numbers the head alone; answers the last order taken.
  virtual int ReorderBase(int baseOrder) = 0;

 private:
  Handle<Node> clothesRoot_;
  ReorderAct foreHeadwearReorder_;
  ReorderAct backHeadwearReorder_;
};

// A character's head: its face is an armature, and it eats and drinks.
class RoleHead : public IBodyHead {
 public:
  static constexpr std::string_view IDLE_DBANIM_NAME = "moren";
  static constexpr std::string_view HAPPY_DBANIM_BAME = "xiao";
  static constexpr std::string_view EAT_DBANIM_NAME = "chi";
  static constexpr std::string_view SLEEP_DBANIM_NAME = "shuijiao";
  static constexpr float DB_ANIM_FADE_TIME = 0.2f;
  static constexpr float EAT_FOOD_DURATION = 1.5f;

  RoleHead(IBody& body, Node& root);

  Collider2D& MouseCollider() const { return *mouseCollider_; }
  // What was last put to the mouth.
  KivoIndex EatenFood() const { return eatenFood_; }

  // Each plays its face that many times; 0 is for ever.
  void PlayHappyAnim(int times);
  void PlayIdleAnim(int times);
  void FallAsleep();

  // Takes a bite, and reports the food as eaten when it is swallowed.
  void StartEatHandle(KivoIndex food) override;
  // Takes a sip, and reports it at once.
  void StartDrinkHandle(KivoIndex drink) override;
  bool IsEating() const override { return isEating_; }
  // Shows a sprout for a while, unless one is showing.
  void GrowGrassOnTheHead() override;

 private:
  int ReorderBase(int baseOrder) override;
  void OpenMouthFor(KivoIndex food);
  void Swallow();
  void ReportEaten(KivoIndex food);
  void ShowGrass(bool shown);

  Handle<Armature> dbHead_;
  Handle<Collider2D> mouseCollider_;
  Handle<SpriteRenderer> spGrass_;
  KivoIndex eatenFood_;
  bool isEating_ = false;
  bool ifGrowing_ = false;
};

// A dummy's head: one picture, or none.
class FakeRoleHead : public IBodyHead {
 public:
  FakeRoleHead(IBody& body, Node& root);

 private:
  int ReorderBase(int baseOrder) override;

  Handle<SpriteRenderer> picture_;
};

}  // namespace kivo
