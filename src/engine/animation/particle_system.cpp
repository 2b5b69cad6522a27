/*
 * Emits particles, moves them and draws them from the settings that Load reads; Load has to come
 * before Awake, which may already start playing. Each step of Advance ages and moves the living
 * particles, removes the expired ones and then emits those that have fallen due. Emit fixes all
 * random choices at birth, and Draw works out the place, size and alpha from the age without
 * changing the particle. Positions stay in the emitter's space; only Draw brings them into the
 * world.
 */
#include "engine/animation/particle_system.h"

#include <cmath>

#include "engine/animation/particle_settings.h"
#include "engine/core/random.h"
#include "engine/draw/painter.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"

namespace kivo {
namespace {

constexpr float kSwayRadiansPerSecond = 2.5f;

// Apart from the game's source, so that a change of decoration never changes how a seeded game
// goes.
RandomSource scatter;

float Within(Vec2 range) { return Lerp(range.x, range.y, scatter.Range(0.f, 1.f)); }
// A width of 360 gives -180 to 180.
float AboutZero(float width) { return Within({-width / 2, width / 2}); }

}  // namespace

// Both are defined here because the unique_ptr member needs the full ParticleSettings, which the
// header only declares.
ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Load(const Fields& fields) {
  SortedComponent::Load(fields);  // Not Renderer's: "color" is the particles' here.
  settings_ = std::make_unique<ParticleSettings>(fields);
  // Inactive children count as well, since a drawn sprite may be switched off when the template
  // loads.
  if (settings_->sprites.empty() && !GetNode().GetInChildren<SpriteRenderer>(Inactive::Include)) {
    fields.Fail("particles need a sprite, drawn or named");
  }
  playsWhenActivated_ = fields["autoplay"].AsBool(true);
}

void ParticleSystem::Awake() {
  CompositeRenderer::Awake();
  // Named sprites win; only without them are the sprites of the drawn children taken over.
  if (settings_->sprites.empty()) {
    for (const auto& drawn : Sprites()) settings_->sprites.push_back(drawn->GetSprite());
  }
  if (playsWhenActivated_) Play();
}

void ParticleSystem::Play() {
  playsWhenActivated_ = true;
  // Once the duration has passed, Play starts over even if particles are still in the air and
  // IsPlaying is true. The burst replaces what was due, so two calls before the next step do not
  // double it.
  if (playing_ && emittingFor_ < settings_->duration) return;
  playing_ = true;
  emittingFor_ = 0;
  due_ = static_cast<float>(settings_->burst);
}

void ParticleSystem::Stop() { playing_ = playsWhenActivated_ = false; }

void ParticleSystem::OnActiveChanged(bool active) {
  particles_.clear();
  // This must precede Play, which would otherwise take the system to be emitting still and return.
  playing_ = false;
  if (active && playsWhenActivated_) Play();
}

void ParticleSystem::Advance(float seconds) {
  // Exponential slowing comes out the same however the time is cut into frames: a drag of 2 leaves
  // about 37% of the speed after half a second.
  const float slowing = std::exp(-settings_->drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + particle.gravity * seconds) * slowing;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!playing_) return;

  // Only the part of the step that lies within the duration counts. At a rate of 20 and a duration
  // of 1, a step of 0.25 from 0.9 adds 20 * 0.1 = 2 particles.
  due_ += settings_->rate * Clamp(settings_->duration - emittingFor_, 0.f, seconds);
  emittingFor_ += seconds;
  // Room for the most that can be alive at once, so that later frames allocate nothing.
  particles_.reserve(settings_->burst + static_cast<size_t>(settings_->rate * settings_->life.y) +
                     2);
  // The fraction stays for the next step: 0.4 due per step gives 0.4, 0.8, then 1.2, which emits
  // one and keeps 0.2.
  for (; due_ >= 1; --due_) Emit();
  if (emittingFor_ >= settings_->duration && particles_.empty()) playing_ = false;
}

void ParticleSystem::Emit() {
  const ParticleSettings& settings = *settings_;
  const Affine& emitter = GetNode().LocalToWorld();
  // Things fall down the screen however the emitter is turned.
  const Vec2 down = Normalized(emitter.Inverse().Direction({0, -1}));
  // Zero points up in the emitter's space, and the spread lies half to each side: a direction of
  // -90 with a spread of 30 gives -105 to -75.
  const Vec2 heading = Rotated({0, 1}, settings.direction + AboutZero(settings.spread));
  particles_.push_back({
      .emitterAtBirth = emitter,
      .position = {AboutZero(settings.area.x), AboutZero(settings.area.y)},
      .velocity = heading * Within(settings.speed),
      .gravity = down * settings.gravity,
      .life = Within(settings.life),
      .size = Within(settings.size),
      .rotation = Within(settings.rotation),
      .spin = Within(settings.spin),
      .swayPhase = AboutZero(2 * kPi),
      .color = startColor_.value_or(scatter.Pick(settings.colors)),
      .look = static_cast<size_t>(scatter.Range(0, static_cast<int>(settings.sprites.size()))),
  });
}

void ParticleSystem::Draw(Painter& painter) {
  const ParticleSettings& settings = *settings_;
  for (const Particle& particle : particles_) {
    const SpriteRef& sprite = settings.sprites[particle.look];
    if (!sprite) continue;
    // Stays below 1, because Advance removes a particle as soon as its age reaches its life.
    const float lived = particle.age / particle.life;
    // The sway only shifts the drawing and never enters the stored position or velocity.
    const float swing = std::sin(particle.swayPhase + particle.age * kSwayRadiansPerSecond);
    const Affine placed = Affine::From(particle.position + Vec2(settings.sway * swing, 0),
                                       particle.rotation + particle.spin * particle.age,
                                       Vec2(particle.size * settings.grow.At(lived)));
    const Affine& emitter = settings.inWorld ? particle.emitterAtBirth : GetNode().LocalToWorld();
    // A sprite keeps its middle on the particle, wherever its drawing has its pivot.
    const Affine centred{.origin = -sprite->Bounds().Centre()};
    // Read from the right: the sprite is centred, then sized, turned and placed, and last carried
    // along by the emitter.
    painter.DrawSprite(*sprite, emitter * placed * centred,
                       particle.color.WithAlpha(particle.color.a * settings.alpha.At(lived)));
  }
}

}  // namespace kivo
