#pragma once

#include <vector>

#include "engine/draw/sprite_renderer.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// The darkness over a location: its root's sprite grows clearer with each lit source. The row's
// texts are "unit id:weight", one for each lamp that it follows and one for the sun.
class LightCtrlReceiver_CB final : public KivoCustomDecoratorBase {
 public:
  // The sprite's alpha in full light, and with none.
  static constexpr float MaxLightIntensity = 0;
  static constexpr float MinLightIntensity = 0.25f;

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;

  float LightIntensity() const { return spLight->GetColor().a; }

 private:
  void ReadSources();
  void OnFirstReport(Handle<IKivoUnit> source, bool lit, bool isDaylight);
  void OnLampSwitched(KivoIndex lamp, bool lit);
  void OnDaytimeChanged();
  // Takes one source's share off the darkness, or adds it.
  void Shift(int sourceId, bool lit);
  void SetLightIntensity(float alpha);

  Handle<SpriteRenderer> spLight;
  Color OriginColor;
  float intensityDelta = 0;  // The share of a source of weight 1.
  // Sources go by the id of their unit's row.
  OrderedMap<int, int> TriggerRatioDict;
  OrderedMap<int, bool> InitLights;
  std::vector<int> DaytimeTriggerList;
};

}  // namespace kivo
