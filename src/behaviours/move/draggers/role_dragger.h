#pragma once

#include "behaviours/move/draggers/dragger.h"

namespace kivo {

class IBody;
class KivoHolderRoleNew;

// Moves a character, and gives it back to the drawer when it is let go there. A drag that starts on
// its hat, or on what is in a hand, takes that instead.
class KivoDraggerRole : public KivoDraggerDecorator {
 public:
  using KivoDraggerDecorator::KivoDraggerDecorator;
  void SetUp() override;

  // It hangs with its feet at the finger.
  Vec3 DragOffset() const override { return Vec3(-SortNodeOffset(), 0); }
  void OnBeginDragUnit(KivoGesture& gesture) override;
  void OnEndDragUnit(KivoGesture& gesture) override;

 protected:
  bool IsGrabbedBy(const KivoGesture& gesture) const override;
  // Those of its body: its parts, as that of its drag collider, are fixed when it is made.
  std::vector<ObjectId> GrabbedOnlyBy() const override;
  int OnBeginDragRenderOrder() const override;
  KivoHolderRoleNew& RoleHolder() const;
  // Gives the finger to a possession. One that has a dragger makes the gesture its own.
  void HandOver(IKivoUnit& item, KivoGesture& gesture);

 private:
  // The body whose colliders it is dragged by.
  const IBody& Body() const;
  // The first of the gesture's hits that is worn on the head or held in a hand; null if none is.
  IKivoUnit* PossessionUnder(const KivoGesture& gesture) const;
  // The place on the open drawer that the character is held over, if it is.
  std::optional<Vec3> PlaceInDrawer() const;
  void LeaveScene();
  void BackToRolePanelHandle();

  bool ifChangeLayer_ = false;
};

// A dressing dummy never moves: a drag takes off its hat, if that is hit, or else its clothes.
class KivoDraggerFakeRole : public KivoDraggerRole {
 public:
  using KivoDraggerRole::KivoDraggerRole;
  void OnBeginDragUnit(KivoGesture& gesture) override;
  void OnDraggingUnit(KivoGesture&) override {}
  void OnEndDragUnit(KivoGesture&) override {}

 private:
  bool IsGrabbedBy(const KivoGesture& gesture) const override { return gesture.IsOn(DragCollider); }
  std::vector<ObjectId> GrabbedOnlyBy() const override {
    return KivoDraggerDecorator::GrabbedOnlyBy();
  }
  // Asked only while it wears a hat.
  virtual bool GivesHeadwear(const KivoGesture& gesture) const;
};

class KivoDraggerNoBodyEmptyHeadFakeRole final : public KivoDraggerFakeRole {
 public:
  using KivoDraggerFakeRole::KivoDraggerFakeRole;

 private:
  bool GivesHeadwear(const KivoGesture&) const override { return true; }
};

class KivoDraggerNoHeadEmptyBody final : public KivoDraggerFakeRole {
 public:
  using KivoDraggerFakeRole::KivoDraggerFakeRole;
};

// A hat cannot be taken from a character that is lying down.
class KivoDraggerHeadwearNew final : public KivoDraggerDecorator {
 public:
  using KivoDraggerDecorator::KivoDraggerDecorator;
  bool CanBeSelected(const UnitHit&, std::span<const UnitHit>) override;
};

// Moves a unit's drawing above the HUD, or back into the scene.
void SetInUiLayers(Node& view, bool inUi);

}  // namespace kivo
