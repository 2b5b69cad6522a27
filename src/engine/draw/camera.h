#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace kivo {

// Component "camera". An upright orthographic view centred on its node. A ray through a screen
// point is the world point under it: ScreenToWorldPoint.
// Fields: "size" (5.4), "depth" (0), "layers" (the object layers shown; all but "UI"),
// "background" (black), "target" ([width, height] of a texture to render into; the screen).
class Camera final : public Component {
 public:
  // Every awake camera, in order of depth.
  static const std::vector<Handle<Camera>>& All();

  // Half the height of what it sees, in units.
  float OrthographicSize() const { return size_; }
  void SetOrthographicSize(float size) { size_ = size; }
  // The part of the screen that it fills, in fractions of it.
  Rect Viewport() const { return viewport_; }
  void SetViewport(Rect viewport) { viewport_ = viewport; }
  // Cameras of greater depth draw over the others. The lowest gives the screen its background.
  int Depth() const { return depth_; }
  Color Background() const { return background_; }
  // Whether it draws the nodes on an object layer.
  bool Shows(int layer) const;

  // Screen points are pixels from the bottom left of the screen, or of the target texture.
  Vec2 WorldToScreenPoint(Vec2 world) const { return WorldToScreen() * world; }
  Vec2 ScreenToWorldPoint(Vec2 screen) const { return WorldToScreen().Inverse() * screen; }
  Affine WorldToScreen() const;
  // The viewport in pixels.
  Rect PixelRect() const;

  // Null for a camera that draws the screen. While the camera is enabled the texture follows the
  // scene, at twenty pictures a second; a disabled camera changes it only in Render.
  const TextureRef& TargetTexture() const { return target_; }
  // All of the target texture, for an image or a sprite renderer to show.
  SpriteRef TargetSprite() const { return Sprite::Create(target_); }
  // Renders the scene as it stands into the target texture, at `detail` of its pixels (at most
  // 1): a live picture that is shown smaller needs no more. Throws when there is no target.
  void Render(float detail = 1) const;

  void Load(const Fields& fields) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  float size_ = 5.4f;
  int depth_ = 0;
  Rect viewport_{{0, 0}, {1, 1}};
  Color background_{0, 0, 0, 1};
  std::vector<int> layers_;
  TextureRef target_;
};

}  // namespace kivo
