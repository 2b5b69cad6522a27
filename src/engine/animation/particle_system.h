#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/composite_renderer.h"

namespace kivo {

struct ParticleSettings;

// Throws out short-lived sprites; it is its own renderer. Becoming inactive clears the particles,
// and it starts afresh when active again unless it was stopped.
// Template "particles": see content/MOTION.md.
class ParticleSystem final : public CompositeRenderer {
 public:
  ParticleSystem();
  ~ParticleSystem() override;

  // Starts emitting, unless it is emitting already.
  void Play();
  // Stops emitting; the particles in the air live out their time.
  void Stop();
  void SetPlaying(bool playing) { playing ? Play() : Stop(); }
  // From Play until Stop, or until all it had to emit has gone.
  bool IsPlaying() const { return playing_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  // The colour of the particles born from now on, in place of the template's.
  void SetStartColor(Color color) { startColor_ = color; }

  void Load(const Fields& fields) override;
  void Awake() override;
  void OnActiveChanged(bool active) override;
  void Draw(Painter& painter) override;

 private:
  // In the emitter's own space.
  struct Particle {
    Affine emitterAtBirth;
    Vec2 position{}, velocity{}, gravity{};
    float age = 0, life = 0;
    float size = 0, rotation = 0, spin = 0, swayPhase = 0;
    Color color;
    size_t look = 0;
  };

  void Advance(float seconds) override;
  void Emit();

  std::unique_ptr<ParticleSettings> settings_;
  std::vector<Particle> particles_;
  std::optional<Color> startColor_;
  bool playing_ = false;
  bool playsWhenActivated_ = false;
  float emittingFor_ = 0;  // Seconds.
  float due_ = 0;          // Particles still to be born.
};

}  // namespace kivo
