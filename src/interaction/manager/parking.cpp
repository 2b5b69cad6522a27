#include <algorithm>
#include <vector>

#include "host/events/event_dispatcher.h"
#include "host/util/frame_helper.h"
#include "interaction/manager/kivo_interact_manager.h"

namespace kivo {
namespace {

// The behaviours of a scene's units, each of which may own listeners.
std::vector<std::uint64_t> BehavioursOf(AbsKivoScene& scene) {
  std::vector<std::uint64_t> behaviours;
  for (const Handle<IKivoUnit>& unit : scene.SceneUnitDict().Values()) {
    for (IKivoUnit* part = unit.Get(); part; part = part->Decorator()) {
      behaviours.push_back(part->Id().Key());
    }
  }
  std::ranges::sort(behaviours);
  return behaviours;
}

}  // namespace

// A parked scene's units can be under no finger, and it shows nothing that could change from frame
// to frame; every listener of its own stays in its place among the others, to be heard again.
void KivoInteractManager::SetParked(AbsKivoScene& scene, bool parked) {
  const std::vector<std::uint64_t> behaviours = BehavioursOf(scene);
  const auto isOfScene = [&](ObjectId owner) {
    return std::ranges::binary_search(behaviours, owner.Key());
  };
  const auto apply = [&](auto& hook) {
    parked ? hook.SetAside(isOfScene) : hook.Recall(isOfScene);
  };
  for (auto* touch :
       {&TouchStartEvent, &ClickEvent, &DragStartEvent, &DraggingEvent, &DragEndEvent}) {
    apply(*touch);
  }
  apply(FrameHelper::Instance().OnUpdate);
  // Only what is dragged moves, so a parked unit cannot be told that it does.
  parked ? Events().SetAside(EGameEvent::DRAGGER_MOVING, isOfScene)
         : Events().Recall(EGameEvent::DRAGGER_MOVING, isOfScene);
}

}  // namespace kivo
