#include "behaviours/move/draggers/pourers.h"

#include <map>

#include "behaviours/surroundings.h"
#include "engine/animation/animator.h"
#include "engine/draw/sprite_renderer.h"
#include "host/tables/rows.h"

namespace kivo {
namespace {

struct Juice {
  Color color;
  const char* jugPicture;
};

constexpr Color Rgb(float r, float g, float b) { return {r / 255, g / 255, b / 255}; }

constexpr int kFirstFruit = 12062;
const std::map<int, Juice> JuiceColorDict = {
    {12059, {Rgb(149, 200, 40), "Cao_shiwu_60"}},  {12060, {Rgb(149, 200, 40), "Cao_shiwu_60"}},
    {12061, {Rgb(255, 229, 165), "Cao_shiwu_61"}}, {12062, {Rgb(255, 126, 49), "Cao_shiwu_47"}},
    {12063, {Rgb(165, 28, 155), "Cao_shiwu_62"}},
};

}  // namespace

void KivoDraggerGardenSeedBag::OnBeginDragUnit(KivoGesture& gesture) {
  if (CanStart(gesture)) {
    At<Animator>().SetTrigger("pour");
    if (const int sound = DraggerBehaviourCfg.relatedIntVal) wateringClip_.Play(sound);
  }
  KivoDraggerDecorator::OnBeginDragUnit(gesture);
}

void KivoDraggerGardenSeedBag::OnEndDragUnit(KivoGesture& gesture) {
  if (!Follows(gesture)) return;
  At<Animator>().SetTrigger("antipour");
  OnDragEndDefault(gesture);
  wateringClip_.Stop();
}

void KivoDraggerGardenSeedBag::Dispose() {
  KivoDraggerDecorator::Dispose();
  wateringClip_.Stop();
}

void KivoDraggerGardenSeedBag::Probe(KivoGesture&) {
  for (const RaycastHit2D& hit : HitsAt(Vec2(Root().Position()) + ValidateOffset())) {
    TriggerGameEvent(hit.collider);
  }
}

void KivoDraggerGardenSeedBag::TriggerGameEvent(Handle<Collider2D> collider) {
  Events().dispatch(HVGameEvent::TRY_TO_WATERING_SOIL, collider);
}

void KivoDraggerGardenSeedBag::Fill(Handle<Collider2D> collider, int contentId) {
  Events().dispatch(HVGameEvent::TRY_TO_FULLFILL_WATER_CONTAINER,
                    DKValue{DraggerBehaviourCfg.relatedIntVals, collider, contentId});
}

void KivoDraggerMixerCup::SetUp() {
  KivoDraggerGardenSeedBag::SetUp();
  Listen(HVGameEvent::CHANGE_JUICEBOTTLE_FRUIT, &KivoDraggerMixerCup::SetCurFruitId);
  Listen(EGameEvent::ON_SCENE_LOAD_FINISH, [this] { SetCurFruitId(kFirstFruit); });
}

void KivoDraggerMixerCup::SetCurFruitId(int fruitId) {
  if (!JuiceColorDict.contains(fruitId)) return;
  curFruitId_ = fruitId;
  const Juice& juice = JuiceColorDict.at(fruitId);
  At<SpriteRenderer>("img").SetSprite(
      Sprite::Load(std::string("images/kivoscene/lawn/") + juice.jugPicture));
  At<Renderer>("feiliao").SetTint(juice.color);
}

}  // namespace kivo
