#include "engine/draw/graphics.h"

#include <algorithm>
#include <utility>

#include "engine/core/screen.h"
#include "engine/draw/camera.h"
#include "engine/draw/gpu.h"
#include "engine/draw/pass/draw_queue.h"
#include "engine/resources/resources.h"

namespace kivo {
namespace {

// A texture that nothing has shown for half a minute belongs to a place that was left.
constexpr int kScreensToKeepTextures = 30 * 60;

struct ScreenPass {
  ScreenPass() {
    Resources::OnUnloadUnused().Add(Bind(Forever(), [this] { screensToKeep = 1; }));
  }

  DrawList list;
  int screensToKeep = kScreensToKeepTextures;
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
  for (const Handle<Camera>& camera : cameras) {
    const TextureRef& target = camera->TargetTexture();
    if (target && camera->IsActiveAndEnabled() && list.Shows(*target)) camera->Render();
  }

  if (Gpu* gpu = Graphics::Current().gpu) {
    // The textures of the place that was left go before those of the next one come.
    list.MarkTexturesUsed();
    Texture::DropUnused(std::exchange(pass.screensToKeep, kScreensToKeepTextures));
    list.LoadTextures(*gpu);
    gpu->Draw(list, nullptr);
  }
  return list;
}

}  // namespace kivo
