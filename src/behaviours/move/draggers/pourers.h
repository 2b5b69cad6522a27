#pragma once

#include "behaviours/move/draggers/dragger.h"

namespace kivo {

// A watering can: it tips while it is dragged, and waters the soil below its spout.
class KivoDraggerGardenSeedBag : public KivoDraggerDecorator {
 public:
  using KivoDraggerDecorator::KivoDraggerDecorator;
  void OnBeginDragUnit(KivoGesture& gesture) override;
  void OnEndDragUnit(KivoGesture& gesture) override;
  void StateReset() override { wateringClip_.Stop(); }
  void Dispose() override;

 protected:
  // From the view's root to where the stream lands.
  virtual Vec2 ValidateOffset() const { return {-1.5f, -1.8f}; }
  // The stream is falling on a collider.
  virtual void TriggerGameEvent(Handle<Collider2D> collider);
  // Offers the content to the containers that the row lists.
  void Fill(Handle<Collider2D> collider, int contentId);

 private:
  void Probe(KivoGesture&) override;

  LoopingSound wateringClip_;
};

class KivoDraggerTeapot final : public KivoDraggerGardenSeedBag {
 public:
  using KivoDraggerGardenSeedBag::KivoDraggerGardenSeedBag;

 private:
  void TriggerGameEvent(Handle<Collider2D> collider) override { Fill(collider, 0); }
};

// The mixer's jug, which shows and pours the juice of the fruit mixed last.
class KivoDraggerMixerCup final : public KivoDraggerGardenSeedBag {
 public:
  using KivoDraggerGardenSeedBag::KivoDraggerGardenSeedBag;
  void SetUp() override;
  int CurFruitId() const { return curFruitId_; }

 private:
  Vec2 ValidateOffset() const override { return {-0.75f, -0.9f}; }
  void TriggerGameEvent(Handle<Collider2D> collider) override { Fill(collider, curFruitId_); }
  // Ignores a fruit that has no juice.
  void SetCurFruitId(int fruitId);

  int curFruitId_ = 0;
};

}  // namespace kivo
