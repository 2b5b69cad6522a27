/*
 * Sets the alpha of a dark sprite from weighted light sources. ReadSources() turns the row's
 * weights into shares of the full darkness; lamps then report by their own events, while daytime
 * sources are shifted together when the daytime event arrives. The sprite's alpha is itself the
 * running value that Shift() reads and writes.
 */
#include "scene_behaviours/common_and_outdoor/common/light_receiver.h"

#include <algorithm>
#include <stdexcept>

#include "host/progress/player_manager.h"
#include "host/util/text.h"

namespace kivo {

void LightCtrlReceiver_CB::SetUp() {
  spLight = At<SpriteRenderer>();
  OriginColor = spLight->GetColor();
  ReadSources();
  SetLightIntensity(MinLightIntensity);
  Listen(EGameEvent::INIT_LIGHT_STATE, &LightCtrlReceiver_CB::OnFirstReport);
  Listen(EGameEvent::UPDATE_SCENE_LIGHT_INTENSITY, &LightCtrlReceiver_CB::OnLampSwitched);
  // This also arrives while the location is hidden, so there is nothing to catch up on at entry.
  Listen(EGameEvent::UPDATE_DAYTIME_LIGHT_INTENSITY, &LightCtrlReceiver_CB::OnDaytimeChanged);
}

void LightCtrlReceiver_CB::ReadSources() {
  int totalRatio = 0;
  for (const std::string& entry : CustomBehaviourCfg.relatedStrVals) {
    const auto parts = SplitAt(entry, ':');
    // A repeated id is refused, as its weight would enter the total twice while the dictionary
    // kept only one.
    if (parts.size() != 2 || TriggerRatioDict.Contains(IntOf(parts[0]))) {
      throw std::runtime_error("not a further light source with its weight: " + entry);
    }
    totalRatio += TriggerRatioDict[IntOf(parts[0])] = IntOf(parts[1]);
  }
  // Weights 1, 1 and 3 add up to 5, so weight 1 is worth 0.25 / 5 = 0.05 of alpha. With a total of
  // 0 the delta stays 0, which avoids a division by zero.
  if (totalRatio != 0) intensityDelta = MinLightIntensity / static_cast<float>(totalRatio);
}

void LightCtrlReceiver_CB::OnFirstReport(Handle<IKivoUnit> source, bool lit, bool isDaylight) {
  const int id = source->ConfigId();
  // Only the first report of a listed source counts; the others are dropped.
  if (InitLights.Contains(id) || !TriggerRatioDict.Contains(id)) return;
  if (isDaylight) DaytimeTriggerList.push_back(id);
  InitLights[id] = lit;
  if (InitLights.Count() < TriggerRatioDict.Count()) return;

  SetLightIntensity(MinLightIntensity);
  for (const auto& [sourceId, sourceLit] : InitLights) Shift(sourceId, sourceLit);
}

void LightCtrlReceiver_CB::OnLampSwitched(KivoIndex lamp, bool lit) {
  if (!UnitInScene()) return;
  // The event carries an index, while the weights go by row id, so the lamp is looked up in this
  // unit's scene.
  if (const auto unit = UnitInScene()->SceneUnitDict().Get(lamp)) Shift(unit->ConfigId(), lit);
}

void LightCtrlReceiver_CB::OnDaytimeChanged() {
  for (const int id : DaytimeTriggerList) Shift(id, IsDay());
}

void LightCtrlReceiver_CB::Shift(int sourceId, bool lit) {
  // With a delta of 0.05, a source of weight 3 has a share of 0.15: lighting it takes an alpha of
  // 0.25 down to 0.10.
  const float share = intensityDelta * static_cast<float>(TriggerRatioDict.Get(sourceId));
  SetLightIntensity(LightIntensity() + (lit ? -share : share));
}

void LightCtrlReceiver_CB::SetLightIntensity(float alpha) {
  // The names speak of light but the values are alphas, so MaxLightIntensity, 0, is the lower
  // bound.
  spLight->SetColor(OriginColor.WithAlpha(std::clamp(alpha, MaxLightIntensity, MinLightIntensity)));
}

}  // namespace kivo
