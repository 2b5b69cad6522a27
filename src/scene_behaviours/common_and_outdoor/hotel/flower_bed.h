#pragma once

#include <memory>
#include <vector>

#include "behaviours/move/draggers/hand_over.h"
#include "engine/animation/armature.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// The flower bed. Each child of "plants" flowers when it is watered, and a drag then picks it. The
// child is named after the id of the unit that picking gives.
class HotelSoilField_CB final : public KivoCustomDecoratorBase {
 public:
  enum class ESoilState { Invalid, Origin, Sprout, CanPickUp, PickedUp };

  // One plant: the seedling "origin", and an armature that grows into the flower.
  class SoilItem final : public Object {
   public:
    static constexpr std::string_view SPROUT_ANIM_NAME = "hd1";
    static constexpr float WAIT_DURATION = 3;
    static constexpr float SCALE_ANIM_DURATION = 1;
    static constexpr float TARGET_SCALE = 1;

    explicit SoilItem(Node& root);
    void Dispose() { Retire(); }

    ESoilState SoilState() const { return soilState; }
    int FlowerUnitId() const;
    // The flower goes, and in a while a seedling grows in its place.
    void Pick();

    const Handle<Collider2D> colPlant;

   private:
    void ChangeSoilState(ESoilState state);
    void ReceiveWateringEventHandle(Handle<Collider2D> watered);
    void OnAnimationEventHandler(const std::string& animation);
    Routine PlantRoutine();

    Handle<Node> Root, trsOrigin;
    Handle<Armature> dbAnim;
    ESoilState soilState = ESoilState::Invalid;
  };

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;
  void Dispose() override;
  // Only by a flower that can be picked.
  bool CanBeSelected(const UnitHit& current, std::span<const UnitHit>) override;

 private:
  // The plant of that collider, if it can be picked; else null.
  SoilItem* GetItemByCollider(const Handle<Collider2D>& collider) const;
  void OnBeginDragHandle(KivoGesture& gesture);

  std::vector<std::unique_ptr<SoilItem>> Plants;
  DragHandOver handOver_;
};

}  // namespace kivo
