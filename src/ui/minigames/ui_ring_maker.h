#pragma once

#include <array>

#include "ui/panels/ui_base.h"

namespace kivo {

class CEvent;
class Image;
class RectTransform;

// The child drags a gem ("a1" to "a6") and a band ("b1" to "b6") onto a ring. Confirming announces
// that ring with GENERATE_CUSTOM_RING.
class UIRingMaker final : public Panel<UIPanelID::RingMaker> {
 public:
  static constexpr Vec2 DefaultScale{200, 200};

  void OnInit() override;
  void OnShow(const PanelArgs& args) override;
  void OnClose() override;

  // Each plays a copy of one of the template's effects at a world position.
  void PlayFlowEffAtPos(Vec3 position);
  void PlaySmokeEff(Vec3 position, Vec2 scale = DefaultScale);
  void PlayEffAtPos(Vec3 position);

 private:
  void AddItems(const Node& container, RectTransform& slot);
  void ChangeRingAddonHandle(const CEvent& event);
  void Confirm();
  void PlayCopy(std::string_view effect, Vec3 position, Vec2 scale, float seconds);

  Handle<Image> imgAddon1;  // The gem's slot on the ring picture.
  Handle<Image> imgAddon2;  // The band's.
  // For each of the two, where what it shows sits on the finished ring.
  std::array<Vec2, 2> ValDict{};
  bool ifEffect = false;
};

}  // namespace kivo
