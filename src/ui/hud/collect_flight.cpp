/*
 * Copies a particle node onto the effects layer and flies it along a curve. The routine runs on
 * the FrameHelper instance, so it does not hang on the HUD object that asked for the flight. It
 * waits for the whole sequence, pause included, and then removes the copy and calls the finish
 * action.
 */
#include "ui/hud/collect_flight.h"

#include "engine/animation/tweens.h"
#include "engine/core/screen.h"
#include "engine/draw/renderer.h"
#include "engine/resources/template.h"
#include "engine/scene/node.h"
#include "host/audio/audio_module.h"
#include "host/util/frame_helper.h"

namespace kivo {
namespace {

constexpr float FLOW_DURATION = 1.5f;
constexpr int MAX_ORDER = 1499;
constexpr float kFadeSeconds = 1;
constexpr float kPastEdge = 200;

Routine FlowEffRoutine(Handle<Node> flow, Action finish) {
  const Vec3 start = flow->LocalPosition();
  // The first three points are relative to the start, the last is not. From (0, 0) on a screen
  // 1920 wide it is (-1160, 0), since -960 - 200 = -1160.
  const std::vector<Vec3> path = {start + Vec3(100, 100, 0),
                                  start + Vec3(100, 200, 0),
                                  start + Vec3(0, 200, 0),
                                  {-Screen::Size().x / 2 - kPastEdge, 0, 0}};
  const Tween flight =
      Tween::Sequence(flow.Get())
          .Append(TweenLocalPath(flow.Get(), *flow, path, FLOW_DURATION, PathType::CatmullRom)
                      .SetEase(Ease::InSine))
          .AppendInterval(kFadeSeconds);
  while (flight.IsRunning()) co_await NextFrame();

  // The copy can be gone by now, for instance with its layer; `finish` runs either way.
  if (flow) flow->Destroy();
  if (finish) finish();
}

}  // namespace

void StartCollectFlight(const Node& trail, Node& effects, Vec2 pos, Action finish) {
  Node& flow = InstantiateCopy(trail, &effects);
  flow.SetLocalPosition(Vec3(pos, 0));
  flow.SetLocalScale(Vec2(kPixelsPerUnit));
  if (auto* renderer = flow.Get<Renderer>()) renderer->SetSortingOrder(MAX_ORDER);
  flow.SetActive(true);
  StartRoutine(&FrameHelper::Instance(), FlowEffRoutine(flow, std::move(finish)));
  PlaySound(kFlyToBagSound);
}

}  // namespace kivo
