#pragma once

#include <vector>

#include "engine/draw/renderer.h"
#include "engine/physics/collider.h"
#include "host/audio/audio_module.h"
#include "interaction/decorators/kivo_custom_decorator_base.h"

namespace kivo {

// A tap cross-fades between the fountain at rest, "origin", and the running one, "change". Its
// water is heard all the while that the room is shown.
class HiddenroomFountain_CB final : public KivoCustomDecoratorBase {
 public:
  static constexpr float ANIM_DURATION = 1;

  using KivoCustomDecoratorBase::KivoCustomDecoratorBase;
  void SetUp() override;
  void StateReset() override { fallClip.Stop(); }
  void Dispose() override;

  bool FountainState() const { return fountainState; }

 private:
  void OnClickHandle(const KivoGesture& gesture);
  void ChangeFountainState(bool running, bool immediately);
  // 1 shows only "origin", 0 only "change".
  void Blend(float rest);
  void Announce() const;

  Handle<Collider2D> colOrigin, colChange;
  std::vector<Handle<Renderer>> rOrigin, rChange;
  bool ifCanChange = true;
  bool fountainState = false;
  LoopingSound fallClip;
};

}  // namespace kivo
