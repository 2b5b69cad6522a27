/*
 * Draws a figure from sprites that stand on moving nodes, and plays clips on those nodes. Load
 * builds the player, Awake pairs each sprite with the tints above it, Advance moves the clip on,
 * and Draw paints the sprites wherever their nodes then stand. Starting a clip ends in
 * ClipPlayer::Start, while playing_ decides whether time moves on.
 */
#include "engine/animation/armature.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/animation/clip_player.h"
#include "engine/draw/painter.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"

namespace kivo {
namespace {

constexpr float kFramesPerSecond = 24;

static_assert(Armature::kForever == ClipPlayer::kForever);

// Goes depth first: a child is tried before its own descendants, and those before its next
// sibling. The starting node itself is not tried.
Node* FindBelow(const Node& node, std::string_view name) {
  for (const auto& child : node.Children()) {
    if (Node* const found = child->name == name ? child.get() : FindBelow(*child, name)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

Armature::Armature() = default;
Armature::~Armature() = default;

void Armature::Load(const Fields& fields) {
  CompositeRenderer::Load(fields);
  player_ = std::make_unique<ClipPlayer>(GetNode(), fields["animations"]);
  for (const auto& [name, animation] : fields["animations"].Members()) {
    if (animation["next"]) animation["next"].Fail("only an animator's states have a next one");
  }
  if (fields["play"]) Start(player_->Clips().Named(fields["play"]), 0, kOwnCount);
}

void Armature::Awake() {
  CompositeRenderer::Awake();
  for (const auto& sprite : Sprites()) {
    Part& part = parts_.emplace_back(Part{sprite->GetNode(), sprite.get()});
    // Climbs from the sprite's node to just below the armature's, so a tint on the armature's own
    // node is not collected.
    for (const Node* bone = &sprite->GetNode(); bone != &GetNode(); bone = bone->Parent()) {
      for (const auto& component : bone->Components()) {
        if (auto* const tint = dynamic_cast<ClipTint*>(component.get())) part.tints.push_back(tint);
      }
    }
  }
}

void Armature::Play(std::string_view animation, int playCount) { FadeIn(animation, 0, playCount); }

void Armature::FadeIn(std::string_view animation, float fadeSeconds, int playCount) {
  const Clip* const clip = Find(animation);
  if (!clip) return;
  Start(*clip, fadeSeconds < 0 ? clip->fade : fadeSeconds, playCount);
  player_->Pose();
}

void Armature::StopAtFrame(std::string_view animation, int frame) {
  const Clip* const clip = Find(animation);
  if (!clip) return;
  // Frame 12 lies at 0.5 seconds. A frame past the end shows the last pose, as the default single
  // pass then counts as ended.
  player_->Start(*clip, {.from = frame / kFramesPerSecond});
  player_->Pose();
  Stop();
}

void Armature::SetSeen(bool seen) { player_->SetSeen(seen); }

std::string_view Armature::Animation() const {
  return player_->Current() ? player_->Current()->name : std::string_view();
}

Node& Armature::Bone(std::string_view name) const {
  Node* const bone = FindBelow(GetNode(), name);
  if (!bone) throw std::logic_error(fmt::format("{} has no bone \"{}\"", GetNode().Path(), name));
  return *bone;
}

Vec2 Armature::BonePosition(std::string_view name) const {
  return GetNode().ToLocal(Bone(name).Position());
}

void Armature::Draw(Painter& painter) {
  for (const Part& part : parts_) {
    if (!part.bone || !part.sprite->IsActiveAndEnabled() || !part.sprite->GetSprite()) continue;
    Color color = part.sprite->GetColor();
    for (const auto& tint : part.tints) color = color * tint->color;
    painter.DrawSprite(*part.sprite->GetSprite(), part.bone->LocalToWorld(), color);
  }
}

void Armature::Advance(float seconds) {
  // The sign of timeScale counts only when a clip starts; here it gives just the pace. A listener
  // may have started another clip or called Stop, so both are checked before completion.
  if (!playing_ || !player_->Advance(seconds * std::abs(timeScale), OnFrameEvent)) return;
  if (!playing_ || !player_->HasEnded()) return;
  // Cleared before the signal, so that a listener can start the next animation and leave it
  // playing.
  playing_ = false;
  OnComplete(player_->Current()->name);
}

const Clip* Armature::Find(std::string_view animation) const {
  const Clip* const clip = player_->Clips().Find(animation);
  if (!clip) ReportFault(fmt::format("{} has no animation \"{}\"", GetNode().Path(), animation));
  return clip;
}

void Armature::Start(const Clip& clip, float fadeSeconds, int playCount) {
  // The count is resolved first, since -1 would make the cap on the fade negative. A clip of 0.2
  // seconds played twice cuts a fade of 1 second to 0.4.
  if (playCount == kOwnCount) playCount = clip.loop ? kForever : 1;
  // A fade that outlasted the animation would leave it stuck half way.
  if (playCount != kForever) fadeSeconds = std::min(fadeSeconds, clip.length * playCount);
  player_->Start(clip, {.passes = playCount, .fade = fadeSeconds, .backwards = timeScale < 0});
  playing_ = true;
}

}  // namespace kivo
