/*
 * Starts the particles and a looping sound once a grab has succeeded and stops both when that
 * finger lets go.
 */
#include "behaviours/move/draggers/effect_dragger.h"

#include "engine/animation/particle_system.h"
#include "host/tables/rows.h"

namespace kivo {

void KivoDraggerEffect::SetUp() {
  KivoDraggerDecorator::SetUp();
  psEff_ = Root().GetInChildren<ParticleSystem>(Inactive::Include);
  psEff_->Stop();
  OnEveryLoad([this] { psEff_->Stop(); });
}

void KivoDraggerEffect::OnBeginDragUnit(KivoGesture& gesture) {
  KivoDraggerDecorator::OnBeginDragUnit(gesture);
  // The base may have refused the grab; it then cleared the collider, so this test fails and
  // nothing starts.
  if (!Follows(gesture)) return;
  if (const int sound = DraggerBehaviourCfg.relatedIntVal) clip_.Play(sound);
  psEff_->Play();
}

void KivoDraggerEffect::OnEndDragUnit(KivoGesture& gesture) {
  if (!Follows(gesture)) return;
  OnDragEndDefault(gesture);
  psEff_->Stop();
  clip_.Stop();
}

void KivoDraggerEffect::Dispose() {
  KivoDraggerDecorator::Dispose();
  clip_.Stop();
}

}  // namespace kivo
