#pragma once

#include <array>

#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// The curtain that each tap opens or closes. While it is closed, the five fixtures behind it are
// kept far away, so that no finger reaches them through it.
class CathedralCurtain_CB final : public KivoCustomDecoratorBase {
 public:
  enum class ECurtainState { Invalid, On, Off };  // On is open.

  static constexpr std::array RelatedUnitIds = {11003, 11004, 11005, 11010, 11011};
  static constexpr Vec3 HidePos{-10000, 0, 0};

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

  ECurtainState CurtainState() const { return curtainState; }

 private:
  void OnSceneLoadedHandle();
  void OnClickCurtainHandle();
  void ChangeCurtainState(ECurtainState state);

  // Where each stood at the first load.
  OrderedMap<KivoIndex, Vec3> RelatedUnits;
  ECurtainState curtainState = ECurtainState::Invalid;
  Handle<Node> goOn;
  Handle<Node> goOff;
};

}  // namespace kivo
