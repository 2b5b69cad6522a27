#include "engine/draw/graphics.h"

#include <algorithm>
#include <utility>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/draw/gpu.h"
#include "engine/draw/pass/draw_list.h"
#include "engine/draw/pass/draw_queue.h"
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
};

bool DrawsScreen(const Handle<Camera>& camera) {
  return camera->IsActiveAndEnabled() && !camera->TargetTexture();
}

// The most screen pixels that one texel of the texture covers where the list shows it. A picture
// that is rendered at that detail is never shrunk on the screen, which costs a software rasteriser
// several times the pixels that it fills.
float ShownDetail(const DrawList& list, const Texture& texture) {
  float detail = 0;
  for (const Batch& batch : list.Batches()) {
    if (batch.texture != &texture) continue;
    // Two triangles a quad; the first one's sides from its first corner are two of the quad's.
    for (std::size_t first = 0; first + 2 < batch.vertices.size(); first += 6) {
      for (const std::size_t corner : {first + 1, first + 2}) {
        const Vertex& from = batch.vertices[corner - 1];
        const Vertex& to = batch.vertices[corner];
        const float texels = glm::length(to.texel - from.texel);
        if (texels > 0)
          detail = std::max(detail, glm::length(to.position - from.position) / texels);
      }
    }
  }
  return detail;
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
    const float detail = ShownDetail(list, *target);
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
  }
  return list;
}

}  // namespace kivo
