#include "engine/resources/scene_loader.h"

#include "engine/core/device.h"
#include "engine/core/immortal.h"
#include "engine/resources/template.h"
#include "engine/routines/routine.h"

namespace kivo {
namespace {

struct ActiveScene {
  std::string name;
};

Routine ChangeScene(std::string name) {
  co_await NextFrame();
  // Switched off at once, so that the new scene does not find the old one's cameras by their tags.
  for (const auto& root : Node::Roots()) {
    if (root->survivesSceneLoads) continue;
    root->SetActive(false);
    root->Destroy();
  }
  Immortal<ActiveScene>().name = name;
  try {
    Node& scene = Instantiate("scenes/" + name);
    while (scene.ChildCount() > 0) scene.Child(0).SetParent(nullptr);
    scene.Destroy();
  } catch (const std::exception& error) {
    // Going on would leave an empty window for ever.
    Device::Current().fatalError = "cannot load the scene " + name + ": " + error.what();
  }
}

}  // namespace

void LoadScene(std::string name) { StartRoutine(Forever(), ChangeScene(std::move(name))); }

const std::string& ActiveSceneName() { return Immortal<ActiveScene>().name; }

}  // namespace kivo
