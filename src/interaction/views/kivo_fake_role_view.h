#pragma once

#include "interaction/views/kivo_role_view.h"

namespace kivo {

// A whole dressing dummy. It shows clothes as one picture.
class KivoFakeRoleView : public KivoRoleView {
 public:
  using KivoRoleView::KivoRoleView;

  // Neither changes anything on a dummy that has no main body.
  void SetClothes(IKivoUnit& clothes) override;
  void TakeOffClothes() override;

 protected:
  std::unique_ptr<IBody> InitRole(BodyNodes nodes) override;

 private:
  Vec3 clothesRestPosition_{};  // Where the template puts the clothes picture.
};

// A dummy without a head.
class KivoNoHeadEmptyBodyFakeRoleView : public KivoFakeRoleView {
 public:
  using KivoFakeRoleView::KivoFakeRoleView;

 private:
  std::unique_ptr<IBody> InitRole(BodyNodes nodes) override;
};

// A dummy that is only a head.
class KivoEmptyHeadOnBodyRoleView : public KivoFakeRoleView {
 public:
  using KivoFakeRoleView::KivoFakeRoleView;

 private:
  std::unique_ptr<IBody> InitRole(BodyNodes nodes) override;
};

}  // namespace kivo
