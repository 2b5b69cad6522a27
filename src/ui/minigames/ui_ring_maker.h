#pragma once

#include "ui/panels/ui_base.h"

namespace kivo {

class CEvent;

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
  // A place on the ring picture.
  struct Slot {
    Handle<Image> image;
    Vec2 ringOffset{};  // Where what it shows sits on the finished ring.
  };

  void AddItems(const Node& container, const Slot& slot);
  void ChangeRingAddonHandle(const CEvent& event);
  void Confirm();
  void PlayCopy(std::string_view effect, Vec3 position, Vec2 scale, float seconds);

  Slot upper_;
  Slot lower_;
  bool ifEffect = false;
};

}  // namespace kivo
