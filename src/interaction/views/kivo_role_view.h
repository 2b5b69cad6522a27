#pragma once

#include <optional>

#include "interaction/views/abs_kivo_view.h"
#include "interaction/views/body/body.h"

namespace kivo {

class CEvent;
class RoleBody;

// The view of a character. content/characters/_body.svg shows the nodes it needs.
class KivoRoleView : public AbsKivoView {
 public:
  using EBodyColliderType = kivo::EBodyColliderType;
  using IBody = kivo::IBody;
  using RoleBody = kivo::RoleBody;

  using AbsKivoView::AbsKivoView;

  IBody& MainBody() const { return *mainBody_; }
  // The same body if it is a character's, with limbs and poses; null for a dummy's.
  RoleBody* FullBody() const;
  // The collider of the whole body.
  Collider2D& CheckCollider() const;

  bool ifOpenMoveInertiaEffect() const { return mainBody_->ifOpenMoveInertiaEffect(); }
  void SetIfOpenMoveInertiaEffect(bool open) { mainBody_->SetIfOpenMoveInertiaEffect(open); }

  // Shows the clothes on the body, in place of any others, and parks the unit's own object out of
  // sight. The unit's view must be a KivoClothesView.
  virtual void SetClothes(IKivoUnit& clothes);
  // Bares the body. Taking the unit's object out of the stored root is the holder's task.
  virtual void TakeOffClothes();

  void Dispose() override;

 protected:
  // Makes the kind's body.
  virtual std::unique_ptr<IBody> InitRole(BodyNodes nodes);
  void Store(IKivoUnit& clothes);

 private:
  void AddEvent() override;
  void Build() override;
  int NumberFrom(int lastOrder, bool ifSaveOrder) override;
  // Hangs by one hand, at a world x and, if `y` is given, at that height.
  void HangUp(bool leftPose, float x, std::optional<float> y);
  void OnHangUp(const CEvent& e);
  void OnHangUpAtPos(const CEvent& e);
  void OnExitHangUp(const CEvent& e);

  std::unique_ptr<IBody> mainBody_;
};

}  // namespace kivo
