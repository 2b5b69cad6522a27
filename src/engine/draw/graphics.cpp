#include "engine/draw/graphics.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/draw/gpu.h"
#include "engine/draw/pass/draw_list.h"
#include "engine/draw/pass/draw_queue.h"
#include "engine/draw/pass/shader_warm_up.h"
#include "engine/resources/resources.h"

namespace kivo {
namespace {

// A texture that nothing has shown for half a minute belongs to a place that was left.
constexpr int kScreensToKeepTextures = 30 * 60;

// A small live picture, such as a viewfinder's, costs as much as half the screen, and does as well
// at twenty a second.
constexpr int kFramesPerLivePicture = 3;

struct ScreenPass {
  ScreenPass() {
    Resources::OnUnloadUnused().Add(Bind(Forever(), [this] { unloading = true; }));
  }

  DrawList list;
  bool unloading = false;
  int targetsDueInFrame = 0;
  std::unique_ptr<ShaderWarmUp> warmUp = std::make_unique<ShaderWarmUp>();
  bool drawnOnce = false;
};

bool DrawsScreen(const Handle<Camera>& camera) {
  return camera->IsActiveAndEnabled() && !camera->TargetTexture();
}

}  // namespace

const DrawList& DrawScreen() {
  ScreenPass& pass = Immortal<ScreenPass>();
  DrawList& list = pass.list;
  const auto& cameras = Camera::All();

  const auto lowest = std::ranges::find_if(cameras, DrawsScreen);
  list.Reset(Screen::Size(), lowest == cameras.end() ? Color{0, 0, 0} : (*lowest)->Background());
  for (const Handle<Camera>& camera : cameras) {
    if (DrawsScreen(camera)) DrawQueue::Paint(*camera, list);
  }
  const bool targetsAreDue = Time::FrameCount() >= pass.targetsDueInFrame;
  for (const Handle<Camera>& camera : cameras) {
    const TextureRef& target = camera->TargetTexture();
    if (!targetsAreDue || !target || !camera->IsActiveAndEnabled()) continue;
    const float detail = list.ShownDetail(*target);
    if (detail == 0) continue;
    camera->Render(detail);
    pass.targetsDueInFrame = Time::FrameCount() + kFramesPerLivePicture;
  }

  if (Gpu* gpu = Graphics::Current().gpu) {
    // The textures of the place that was left go before those of the next one come.
    list.MarkTexturesUsed();
    const bool unloading = std::exchange(pass.unloading, false);
    if (!unloading) list.MarkCoveredTexturesUsed();
    Texture::DropUnused(unloading ? 1 : kScreensToKeepTextures);
    list.LoadTextures(*gpu);
    gpu->Draw(list, nullptr);
    // Not before the first picture, which the player waits for.
    if (pass.warmUp && std::exchange(pass.drawnOnce, true) && !pass.warmUp->Step(*gpu)) {
      pass.warmUp.reset();
    }
  }
  return list;
}

}  // namespace kivo
