/*
 * Keeps cups and glasses full or empty and shows which. Pouring and emptying arrive as events with
 * the config ids they are meant for; a unit among those goes through its handle to SetWaterState,
 * which drops repeats and passes a real change to the virtual ChangeWaterState, where the
 * subclasses add their pictures. Drinkable kinds also look for a mouth while dragged, and the
 * coffee cup for a spout, in a table that all coffee cups share.
 */
#include "behaviours/move/draggers/containers.h"

#include <algorithm>
#include <map>

#include "behaviours/holders/character/role_holder.h"
#include "behaviours/move/draggers/juices.h"
#include "behaviours/surroundings.h"
#include "engine/core/immortal.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "host/audio/sounds.h"
#include "host/tables/rows.h"

namespace kivo {
namespace {

const std::map<int, std::string> DrinkDict = {
    {1, "Hai_wu_84"}, {2, "Hai_wu_85"}, {3, "Hai_wu_86"}, {4, "Hai_wu_87"}, {5, "Hai_wu_91"}};

// The coffee machine's spouts and their drinks, for all cups.
using ColliderDict = OrderedMap<Handle<Collider2D>, int>;

void Puff(const Node& node) { Interaction().PlaySmokeEffAtPos(node.Position(), Vec2(0.5f)); }

}  // namespace

void KivoDraggerWaterContainer::SetUp() {
  KivoDraggerDecorator::SetUp();
  Listen(HVGameEvent::TRY_TO_FULLFILL_WATER_CONTAINER,
         [this](std::vector<int> targets, Handle<Collider2D> collider, int contentId) {
           if (IsAmong(targets)) FullfillHandle(collider.Get(), contentId);
         });
  Listen(HVGameEvent::TRY_TO_EMPTY_WATER_CONTIANER,
         [this](std::vector<int> targets, Handle<Collider2D> collider) {
           if (IsAmong(targets)) EmptyHandle(collider.Get());
         });
  OnFirstLoad(&KivoDraggerWaterContainer::InitState);
}

bool KivoDraggerWaterContainer::IsAmong(const std::vector<int>& unitCfgIds) const {
  return std::ranges::count(unitCfgIds, ConfigId()) > 0;
}

void KivoDraggerWaterContainer::SetWaterState(EWaterState state) {
  // A cup that is already full gets no second puff or sound. InitState goes round this check and
  // calls ChangeWaterState itself, so loading is silent.
  if (state == EWaterState::Invalid || state == waterState_) return;
  ChangeWaterState(state, true);
  if (state == EWaterState::Full) PlaySound(kFillSound);
}

void KivoDraggerWaterContainer::FullfillHandle(const Collider2D* collider, int) {
  if (OwnsCollider(collider)) SetWaterState(EWaterState::Full);
}

void KivoDraggerWaterContainer::EmptyHandle(const Collider2D* collider) {
  if (OwnsCollider(collider)) SetWaterState(EWaterState::Empty);
}

void KivoDraggerWCShowhide::ChangeWaterState(EWaterState state, bool withEffect) {
  KivoDraggerWaterContainer::ChangeWaterState(state, withEffect);
  Node* full = Root().Find(FULL_NODE_NAME);
  if (!full) return;
  full->SetActive(state == EWaterState::Full);
  if (withEffect) Puff(*full);
}

void KivoDraggerDrinkableWCShowhide::SetUp() {
  KivoDraggerWCShowhide::SetUp();
  ListenMine(EGameEvent::TRIGGER_UNIT_BEEN_EATEN,
             [this](Handle<IBody>) { SetWaterState(EWaterState::Empty); });
}

void KivoDraggerDrinkableWCShowhide::Probe(KivoGesture& gesture) {
  if (!BeenEatenEventValid()) return;
  const Vec2 rim = Interaction().KivoCam->ScreenToWorldPoint(gesture.ScreenPos + ScreenOffset);
  for (const RaycastHit2D& hit : HitsAt(rim)) {
    for (const Handle<KivoHolderRoleNew>& role : KivoHolderRoleNew::AllRoles()) {
      const bool isHere = role->UnitInScene() && role->UnitInScene() == UnitInScene();
      if (!isHere || !role->Body().IsHoveringOnMouth(hit.collider.Get())) continue;
      // This is only an offer: the cup empties when TRIGGER_UNIT_BEEN_EATEN reaches it. Returning
      // here keeps it to one character per look.
      Events().dispatch(EGameEvent::START_DRINK, DKValue{Handle<IBody>(role->Body()), UnitIndex()});
      return;
    }
  }
}

void KivoDraggerJuiceCup::InitState() {
  // Set before the state changes, since ChangeWaterState draws from it. A row value of 0 means an
  // empty cup, and the id is then reset to none.
  curJuiceId_ = DraggerBehaviourCfg.relatedIntVal;
  ChangeWaterState(curJuiceId_ != 0 ? EWaterState::Full : EWaterState::Empty, false);
}

void KivoDraggerJuiceCup::ChangeWaterState(EWaterState state, bool withEffect) {
  // Calls the base of all containers directly, past the class between that switches the node
  // "full"; this cup shows its juice instead.
  KivoDraggerWaterContainer::ChangeWaterState(state, withEffect);
  if (state == EWaterState::Empty) curJuiceId_.reset();
  ShowJuice();
  if (withEffect) Puff(At("juice"));
}

void KivoDraggerJuiceCup::FullfillHandle(const Collider2D* collider, int contentId) {
  if (!OwnsCollider(collider) || curJuiceId_ == contentId) return;
  curJuiceId_ = contentId;
  SetWaterState(EWaterState::Full);
  // SetWaterState does nothing on a cup that is already full, so the new juice is drawn here. With
  // 12059 inside and 12061 poured, the picture changes without puff or sound.
  ShowJuice();
}

void KivoDraggerJuiceCup::ShowJuice() {
  const Juice* juice = JuiceOf(curJuiceId_.value_or(0));
  At<SpriteRenderer>("juice").SetSprite(juice ? JuicePicture(juice->inCup) : nullptr);
}

void KivoDraggerSeashoreCoffeeCup::SetUp() {
  KivoDraggerDrinkableWCShowhide::SetUp();
  Listen(HVGameEvent::REGIST_COFFEE_CUP_COLLIDER, [](Handle<Collider2D> spout, int drinkId) {
    ColliderDict& spouts = Immortal<ColliderDict>();
    // Every coffee cup hears each registration, so the first to hear it enters the spout and the
    // rest find it there.
    if (!spouts.Contains(spout)) spouts[spout] = drinkId;
  });
}

void KivoDraggerSeashoreCoffeeCup::Probe(KivoGesture& gesture) {
  KivoDraggerDrinkableWCShowhide::Probe(gesture);
  for (const RaycastHit2D& hit : HitsAt(Root().Position())) {
    const int* drinkId = Immortal<ColliderDict>().Find(hit.collider);
    if (!drinkId) continue;
    Events().dispatch(HVGameEvent::TRY_TO_FULLFILL_WATER_CONTAINER,
                      DKValue{std::vector{ConfigId()}, hit.collider, *drinkId});
  }
}

void KivoDraggerSeashoreCoffeeCup::ChangeWaterState(EWaterState state, bool withEffect) {
  KivoDraggerDrinkableWCShowhide::ChangeWaterState(state, withEffect);
  // With no drink pending the id is 0, which is no key, so the picture stays. After drink 3 the
  // sprite becomes Hai_wu_86 and the id goes back to 0.
  if (!DrinkDict.contains(curChangeID_)) return;
  const std::string& picture = DrinkDict.at(std::exchange(curChangeID_, 0));
  At<SpriteRenderer>(FULL_NODE_NAME)
      .SetSprite(Sprite::Load("images/kivoscene/seashore/" + picture));
}

void KivoDraggerSeashoreCoffeeCup::FullfillHandle(const Collider2D*, int contentId) {
  // The collider is the spout's and not the cup's, so the base's ownership test is not made. The
  // id must be set first, for ChangeWaterState to find.
  curChangeID_ = contentId;
  SetWaterState(EWaterState::Full);
}

}  // namespace kivo
