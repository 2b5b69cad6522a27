#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "host/audio/audio_module.h"
#include "interaction/decorators/behaviour_families.h"
#include "interaction/decorators/kivo_behaviour_decorator_base.h"

namespace kivo {

struct kivoDraggerBehaviourItem;

// Moves its unit with a finger, scrolls the view at the screen's edges, and reports the drag's
// start, steps and end on the bus. Where the unit lands is up to its placer and its dropper.
class KivoDraggerDecorator : public KivoBehaviourDecoratorBase, public IKivoDragger {
 public:
  // Frames from one look at what lies under a dragged unit to the next.
  static constexpr int Validate_Rate = 10;

  KivoDraggerDecorator(std::unique_ptr<IKivoUnit> unit, int behaviourId, int resId);
  void SetUp() override;
  void Dispose() override;

  EDraggerType DraggerType() const override { return EDraggerType{KindOf(BehaviourId)}; }
  Vec3 DragOffset() const override;

  // These hear every drag, and act on one that has this unit by its collider.
  void OnBeginDragUnit(KivoGesture& gesture) override;
  void OnDraggingUnit(KivoGesture& gesture) override;
  void OnEndDragUnit(KivoGesture& gesture) override;

  // The steps themselves. They act only for the unit's latest finger, and while CanBeDragged.
  void OnBeginDragDefault(const KivoGesture& gesture);
  void OnDraggingDefault(const KivoGesture& gesture);
  // Without a ray of the caller's, the unit is dropped at its own drop point.
  void OnDragEndDefault(const KivoGesture& gesture, std::optional<Ray> customRay = {});
  Vec3 GetDragEndValidatePos() const { return TrsDropRoot().Position(); }

  // Makes a gesture one on this unit, as if its finger had touched it there.
  void Grab(KivoGesture& gesture) const;

  const kivoDraggerBehaviourItem& DraggerBehaviourCfg;
  // Empty if the row's node has no collider.
  Handle<Collider2D> DragCollider;
  bool CanBeDragged = true;

 protected:
  // Whether the gesture is on a collider by which this unit is dragged.
  virtual bool IsGrabbedBy(const KivoGesture& gesture) const { return gesture.IsOn(DragCollider); }
  // The colliders that IsGrabbedBy looks for, so that the steps of drags on others pass this unit
  // by; none for a kind that an override lets be grabbed by others.
  virtual std::vector<ObjectId> GrabbedOnlyBy() const;
  // The same, and the unit is still there to take: another finger may have been quicker.
  bool CanStart(const KivoGesture& gesture) const;
  // The same, and it is the unit's latest finger.
  bool Follows(const KivoGesture& gesture) const;

  // The sorting order above which the unit is drawn while it is dragged.
  virtual int OnBeginDragRenderOrder() const;
  // Every Validate_Rate frames of a drag, for the kinds that act on what they are held over.
  virtual void Probe(KivoGesture&) {}
  // Ends the drag without a drop, for a unit that has been taken from under the finger.
  void Abandon(KivoGesture& gesture);

 private:
  void ForceToBeginDragDraggerHandle(int finger);
  bool Obeys(const KivoGesture& gesture) const;
  void RaiseAboveScene();
  void ScaleTo(Vec2 scale);

  Vec2 dragStartPos_{};
  Vec3 dragStartKivoPos_{};
  Vec3 dragStartCamPos_{};
  LoopingSound dragClip_;
  Tween scaleTweener_;
};

class KivoDraggerNormal : public KivoDraggerDecorator {
 public:
  using KivoDraggerDecorator::KivoDraggerDecorator;
  EDraggerType DraggerType() const override { return EDraggerType::Normal; }
};

class KivoDraggerClothesNew final : public KivoDraggerDecorator {
 public:
  using KivoDraggerDecorator::KivoDraggerDecorator;
};

}  // namespace kivo
