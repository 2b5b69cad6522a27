/*
 * Runs a head's face, mouth and place in the drawing order. Eating and drinking both open the
 * mouth, mark the head as busy for 1.5 seconds and then return to the idle face; they differ in
 * when the item is reported. A body numbers its head in two steps, ReorderBack before the other
 * parts and ReorderFront after them.
 */
#include "interaction/views/body/heads.h"

#include "engine/animation/armature.h"
#include "engine/core/log.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "host/events/event_dispatcher.h"
#include "host/util/wait_handle.h"
#include "interaction/views/body/node_names.h"

namespace kivo {
namespace {

constexpr float kGrassSeconds = 3;

}  // namespace

IBodyHead::IBodyHead(IBody& body, Node& root)
    : RoleBodyPartBase(body, EBodyDirection::Single, root),
      clothesRoot_(root.At(NODE_CLOTHES_NAME)) {}

int IBodyHead::ReorderBack(int baseOrder) {
  const int lastOrder = Apply(backHeadwearReorder_, baseOrder);
  // Sets the lower end of the range and keeps the upper, and ReorderFront does the reverse, so a
  // full pass needs both calls.
  SetRenderOrder({lastOrder, RenderOrder().OrderMax});
  return lastOrder;
}

int IBodyHead::ReorderFront(int baseOrder) {
  const int lastOrder = Apply(foreHeadwearReorder_, ReorderBase(baseOrder));
  SetRenderOrder({RenderOrder().OrderMin, lastOrder});
  return lastOrder;
}

RoleHead::RoleHead(IBody& body, Node& root)
    : IBodyHead(body, root),
      dbHead_(root.At<Armature>(NODE_DBHEAD_NAME)),
      mouseCollider_(root.At<Collider2D>(NODE_MOUSE_NAME)),
      spGrass_(root.At<SpriteRenderer>(NODE_GRASS_NAME)) {
  ShowGrass(false);
  PlayIdleAnim(Armature::kForever);
  // A happy face that plays a limited number of times fades back to idle when it ends.
  dbHead_->OnComplete.Add(Bind(this, [this](const std::string& name) {
    if (name == HAPPY_DBANIM_BAME)
      dbHead_->FadeIn(IDLE_DBANIM_NAME, DB_ANIM_FADE_TIME, Armature::kForever);
  }));
}

void RoleHead::PlayHappyAnim(int times) { dbHead_->Play(HAPPY_DBANIM_BAME, times); }

void RoleHead::PlayIdleAnim(int times) { dbHead_->Play(IDLE_DBANIM_NAME, times); }

void RoleHead::FallAsleep() {
  Log::Info("睡觉");
  dbHead_->FadeIn(SLEEP_DBANIM_NAME, DB_ANIM_FADE_TIME, Armature::kOwnCount);
}

void RoleHead::StartEatHandle(KivoIndex food) {
  OpenMouthFor(food);
  // The lambda keeps its own copy of the food, since a drink taken meanwhile overwrites
  // eatenFood_. Swallow runs first, so listeners to the report find the mouth free.
  WaitHandle::StartAfterSeconds(EAT_FOOD_DURATION, Bind(this, [this, food] {
                                  Swallow();
                                  ReportEaten(food);
                                }));
}

void RoleHead::StartDrinkHandle(KivoIndex drink) {
  OpenMouthFor(drink);
  // Reported while IsEating is still true, unlike food.
  ReportEaten(drink);
  WaitHandle::StartAfterSeconds(EAT_FOOD_DURATION, Bind(this, &RoleHead::Swallow));
}

void RoleHead::OpenMouthFor(KivoIndex food) {
  dbHead_->Play(EAT_DBANIM_NAME, 1);
  eatenFood_ = food;
  isEating_ = true;
}

void RoleHead::Swallow() {
  isEating_ = false;
  dbHead_->FadeIn(IDLE_DBANIM_NAME, DB_ANIM_FADE_TIME, Armature::kOwnCount);
}

void RoleHead::ReportEaten(KivoIndex food) {
  Events().dispatch(EGameEvent::TRIGGER_UNIT_BEEN_EATEN, DKValue{food, Handle<IBody>(OrganBody())});
}

void RoleHead::GrowGrassOnTheHead() {
  // A call while the sprout is up does not extend it: one made after 2 seconds still sees it go at
  // 3.
  if (ifGrowing_) return;
  ShowGrass(true);
  WaitHandle::StartAfterSeconds(kGrassSeconds, Bind(this, [this] { ShowGrass(false); }));
}

void RoleHead::ShowGrass(bool shown) {
  ifGrowing_ = shown;
  spGrass_->GetNode().SetActive(shown);
}

int RoleHead::ReorderBase(int baseOrder) {
  // From a base of 20 the face gets 21 and the sprout 22, shown or not, and the fore headwear is
  // then based on 22.
  dbHead_->SetSortingOrder(baseOrder + 1);
  spGrass_->SetSortingOrder(baseOrder + 2);
  return baseOrder + 2;
}

FakeRoleHead::FakeRoleHead(IBody& body, Node& root) : IBodyHead(body, root) {
  if (const Node* unit = root.Find(NODE_SPUNIT_NAME)) picture_ = unit->Get<SpriteRenderer>();
}

int FakeRoleHead::ReorderBase(int baseOrder) {
  if (!picture_) return baseOrder;
  // Skips one order, so the picture ends where a character's face and sprout would.
  picture_->SetSortingOrder(baseOrder + 2);
  return baseOrder + 2;
}

}  // namespace kivo
