/*
 * Moves a unit with the finger that took it and tells the rest of the game by events. The
 * manager's drag events enter at the three methods ending in Unit, which check collider and finger
 * and then run the matching default step; the FORCE events run those steps directly. A step acts
 * only for the finger stored last, so a second finger that grabs the unit takes it from the first.
 * The start notes finger, camera and scene position, and each step works out the unit's place from
 * these. The end only announces a drop point.
 */
#include "behaviours/move/draggers/dragger.h"

#include <algorithm>
#include <cmath>

#include "behaviours/surroundings.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "host/game_config.h"
#include "host/tables/data_manager.h"
#include "interaction/units/required_row.h"

namespace kivo {
namespace {

// The deeper the finger is in the band at a side of the screen, the faster the view scrolls.
void ScrollAtScreenEdge(float screenX) {
  using Manager = KivoInteractManager;
  Manager& manager = Interaction();
  const Vec2 borders = manager.CamBorderCheckRange;
  // Zero between the borders, positive past the left one and negative past the right. With borders
  // 200 and 1800, a finger at 150 gives 50 and one at 1900 gives -100.
  const float inward = Clamp(screenX, borders.x, borders.y) - screenX;
  // Without this return, copysign would still apply the base velocity with the finger in the
  // middle.
  if (inward == 0) return;

  const float depth = std::abs(inward) / Manager::VIEWPORT_BORDER_THRESHOULD;
  const float speed =
      depth * Manager::CAM_INBORDER_ACCELERATE + Manager::CAM_INBORDER_MOVE_VELOCITY;
  manager.MoveCamera({std::copysign(speed, inward) * manager.DragMoveRatio(), 0},
                     Manager::DRAG_OUTOFBORDER_RANGE);
}

Vec3 CameraPosition() { return Interaction().KivoCam->GetNode().LocalPosition(); }

}  // namespace

KivoDraggerDecorator::KivoDraggerDecorator(std::unique_ptr<IKivoUnit> unit, int behaviourId,
                                           int resId)
    : KivoBehaviourDecoratorBase(std::move(unit), behaviourId, resId),
      DraggerBehaviourCfg(
          RequiredRow(DataManager::Instance().p_kivoDraggerBehaviour, behaviourId)) {}

void KivoDraggerDecorator::SetUp() {
  if (const Node* node = Root().Find(DraggerBehaviourCfg.DragColliderNode)) {
    DragCollider = node->Get<Collider2D>();
  }

  KivoInteractManager& manager = Interaction();
  manager.DragStartEvent.Add(Bind(this, &KivoDraggerDecorator::OnBeginDragUnit));
  const std::vector<ObjectId> grips = GrabbedOnlyBy();
  // With no known grip, the unit hears the steps of all drags, and Follows sorts them out.
  if (grips.empty()) manager.DraggingEvent.Add(Bind(this, &KivoDraggerDecorator::OnDraggingUnit));
  for (const ObjectId grip : grips) {
    manager.DraggingEvent.Add(Bind(this, &KivoDraggerDecorator::OnDraggingUnit),
                              KivoGesture::GrabAddress(grip));
  }
  manager.DragEndEvent.Add(Bind(this, &KivoDraggerDecorator::OnEndDragUnit));

  using enum EGameEvent;
  ListenMine(UPDATE_DARGGER_COLLIDER_STATE,
             [this](bool active) { DragCollider->GetNode().SetActive(active); });
  ListenMine(UPDATE_DRAGGER_VALID_STATE, [this](bool allowed) { CanBeDragged = allowed; });
  ListenMine(STOP_DEFAULT_DRAGGER_SCALE_EFFECT, [this] { scaleTweener_.Kill(); });

  ListenMine(INFORM_DRAGGER_TO_EXECUTE_DRAGSTART_HANDLE,
             [this](KivoGesture gesture) { OnBeginDragUnit(gesture); });
  ListenMine(INFORM_DRAGGER_TO_EXECUTE_DRAGGING_HANDLE,
             [this](KivoGesture gesture) { OnDraggingUnit(gesture); });
  ListenMine(INFORM_DRAGGER_TO_EXECUTE_DRAGEND_HANDLE,
             [this](KivoGesture gesture) { OnEndDragUnit(gesture); });

  ListenMine(FORCE_TO_BEGIN_DRAG_TARGET_DRAGGER,
             &KivoDraggerDecorator::ForceToBeginDragDraggerHandle);
  ListenMine(FORCE_TO_DRAGGING_TARGET_DRAGGER, [this](Vec2 screenPos, int finger) {
    KivoGesture& gesture = Interaction().GestureDict.at(finger);
    gesture.ScreenPos = screenPos;
    OnDraggingDefault(gesture);
  });
  ListenMine(FORCE_TO_END_DRAG_TARGET_DRAGGER,
             [this](int finger) { OnDragEndDefault(Interaction().GestureDict.at(finger)); });
}

void KivoDraggerDecorator::Dispose() {
  KivoBehaviourDecoratorBase::Dispose();
  dragClip_.Stop();
}

Vec3 KivoDraggerDecorator::DragOffset() const { return GameConfig::COMMON_ITEM_DRAG_OFFSET; }

int KivoDraggerDecorator::OnBeginDragRenderOrder() const {
  return CurrentScene().RenderOrder().OrderMax;
}

bool KivoDraggerDecorator::CanStart(const KivoGesture& gesture) const {
  // Clothes that are worn are inactive, and food that is being chewed is scaled to nothing.
  return IsGrabbedBy(gesture) && UnitInScene() && Root().IsActiveInHierarchy() &&
         Root().LocalToWorld().IsInvertible();
}

std::vector<ObjectId> KivoDraggerDecorator::GrabbedOnlyBy() const {
  if (!DragCollider) return {};
  return {DragCollider.Id()};
}

bool KivoDraggerDecorator::Follows(const KivoGesture& gesture) const {
  // Checks the grip but not CanBeDragged; Obeys does the reverse. A unit that is barred therefore
  // still follows its finger and is probed, but does not move.
  return gesture.FingerIndex == LatestGestureFingerIndex() && IsGrabbedBy(gesture);
}

bool KivoDraggerDecorator::Obeys(const KivoGesture& gesture) const {
  return gesture.FingerIndex == LatestGestureFingerIndex() && CanBeDragged;
}

void KivoDraggerDecorator::OnBeginDragUnit(KivoGesture& gesture) {
  if (!IsGrabbedBy(gesture)) return;
  if (!CanStart(gesture)) {
    // Grabbed, yet not there to take: with the collider cleared, the finger's later steps and end
    // no longer count as on this unit.
    gesture.FirstCollider = nullptr;
    return;
  }
  // Stored first, because the step below goes through Obeys, which compares against it.
  SetLatestGestureFingerIndex(gesture.FingerIndex);
  OnBeginDragDefault(gesture);
}

void KivoDraggerDecorator::OnDraggingUnit(KivoGesture& gesture) {
  if (!Follows(gesture)) return;
  OnDraggingDefault(gesture);
  // Counted on the global frame number: at a rate of 10, steps in frames 120 and 130 probe and one
  // in 125 does not. The unit has already moved by then.
  if (Time::FrameCount() % Validate_Rate == 0) Probe(gesture);
}

void KivoDraggerDecorator::OnEndDragUnit(KivoGesture& gesture) {
  if (Follows(gesture)) OnDragEndDefault(gesture);
}

void KivoDraggerDecorator::OnBeginDragDefault(const KivoGesture& gesture) {
  if (!Obeys(gesture)) return;
  Events().dispatch(EGameEvent::START_MOVE_DRAGGER, UnitIndex());
  if (DraggerBehaviourCfg.relatedIntVal != 0) dragClip_.Play(DraggerBehaviourCfg.relatedIntVal);

  dragStartCamPos_ = CameraPosition();
  dragStartPos_ = gesture.ScreenPos;
  // The scene point under the finger, not the unit's own place, so the first step brings the unit
  // to the finger; only its depth is kept.
  dragStartKivoPos_ =
      Vec3(Interaction().KivoCam->ScreenToWorldPoint(gesture.ScreenPos), Root().Position().z);

  RaiseAboveScene();
  LoadUnitBaseData();
  ScaleTo(Root().LocalScale() * GameConfig::DRAG_UNIT_SCALE_RATIO);
  // Inactive sprites are included, so that a part switched on during the drag is unmasked too.
  for (const auto& sprite : Root().AllInChildren<SpriteRenderer>(Inactive::Include)) {
    sprite->SetMaskInteraction(MaskInteraction::None);
  }
}

void KivoDraggerDecorator::OnDraggingDefault(const KivoGesture& gesture) {
  if (!Obeys(gesture)) return;
  // Measured from the start each time, so rounding does not add up over the steps. Were the ratio
  // 100, a finger 50 to the right and a camera scrolled by 2 would put the unit 2.5 from the start
  // point, plus DragOffset.
  const Vec3 scrolled = CameraPosition() - dragStartCamPos_;
  const Vec3 moved((gesture.ScreenPos - dragStartPos_) / Interaction().DragMoveRatio(), 0);
  ScrollAtScreenEdge(gesture.ScreenPos.x);
  Root().SetPosition(dragStartKivoPos_ + scrolled + moved + DragOffset());
  Events().dispatch(EGameEvent::DRAGGER_MOVING, UnitIndex());

  // Another finger may have put something down, which re-stacks the scene.
  if (RenderOrder().OrderMin <= CurrentScene().RenderOrder().OrderMax) RaiseAboveScene();
}

void KivoDraggerDecorator::OnDragEndDefault(const KivoGesture& gesture,
                                            std::optional<Ray> customRay) {
  if (!Obeys(gesture)) return;
  Log::Info("let go of " + KivoUnitCfg().unitName);
  dragClip_.Stop();
  // Goes back to DefaultScale, and not to the scale at the start, so repeated drags do not make
  // the unit grow.
  ScaleTo(DefaultScale());
  Events().dispatch(EGameEvent::DRAGGER_MOVE_END,
                    DKValue{UnitIndex(), customRay.value_or(Ray{GetDragEndValidatePos()})});
}

void KivoDraggerDecorator::Abandon(KivoGesture& gesture) {
  // Clearing the collider keeps the finger's end from reaching OnDragEndDefault, so no drop is
  // announced; the sound and the scaling must be stopped here instead.
  gesture.FirstCollider = nullptr;
  dragClip_.Stop();
  scaleTweener_.Kill();
}

void KivoDraggerDecorator::Grab(KivoGesture& gesture) const {
  std::vector<UnitHit>& hits = gesture.RaycastRes;
  const auto mine = std::ranges::find(hits, UnitIndex(), &UnitHit::key);
  // A kind without one drag collider is taken by the collider that was hit, or by any.
  if (DragCollider) {
    gesture.FirstCollider = DragCollider;
  } else if (mine != hits.end()) {
    gesture.FirstCollider = mine->value.collider;
  } else if (!AllColliders().empty()) {
    gesture.FirstCollider = AllColliders().front();
  }
  // Moves this unit's hit to the front and keeps the order of the others: A, B, mine, C becomes
  // mine, A, B, C.
  if (mine != hits.end()) std::rotate(hits.begin(), mine, mine + 1);
}

// From here on the manager's own reports of that finger reach this unit.
void KivoDraggerDecorator::ForceToBeginDragDraggerHandle(int finger) {
  KivoGesture& gesture = Interaction().GestureDict.at(finger);
  Grab(gesture);
  SetLatestGestureFingerIndex(finger);
  OnBeginDragDefault(gesture);
}

void KivoDraggerDecorator::RaiseAboveScene() {
  Outermost().ReOrder(OnBeginDragRenderOrder(), true);
}

void KivoDraggerDecorator::ScaleTo(Vec2 scale) {
  scaleTweener_.Kill();
  scaleTweener_ = TweenScale(this, Root(), scale, GameConfig::DRAG_UNIT_SCALE_DURATION);
}

}  // namespace kivo
