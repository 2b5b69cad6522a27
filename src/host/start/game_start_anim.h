#pragma once

#include <string_view>

#include "engine/core/signal.h"
#include "engine/routines/routine.h"
#include "engine/scene/actor.h"

namespace kivo {

class Armature;

// The splash sequence, which starts when this is enabled: the advert set-up, the logo, and then
// the main scene. Its node has a disabled sound source and a child "logo" with the four armatures.
class GameStartAnim final : public Actor {
 public:
  void Awake() override;
  void Start() override;

  // A flourish that a scene may start beside the logo.
  Routine PlayLumotu();

  // Runs when the logo has ended.
  Signal<> animFinished;

 private:
  enum class AdSetUp { Requesting, Answered, WaitingForSplash, SplashFinished };

  Routine Run();
  Routine SetUpAds();
  void ChainLogoParts();
  // Hides the part when its animation is complete, and then goes on with `next`.
  void After(Armature& part, Action next);

  Handle<Armature> UAC_lumoqiu;
  Handle<Armature> UAC_qiu;
  Handle<Armature> UAC_lumotu;
  Handle<Armature> UAC_kivoword;
  AdSetUp gdtProcess = AdSetUp::Requesting;
};

}  // namespace kivo
