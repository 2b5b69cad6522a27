#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/composite_renderer.h"
#include "engine/core/signal.h"

namespace kivo {

struct Clip;
class ClipPlayer;
class ClipTint;

// A cut-out figure whose bones are the nodes below it. It is a single renderer: searches do not
// find the bones' sprites. It stands still while inactive. An unknown animation is reported as a
// fault. Template "armature": see content/MOTION.md.
class Armature final : public CompositeRenderer {
 public:
  // Play counts, besides a number of times.
  static constexpr int kForever = 0;  // Never completes.
  static constexpr int kOwnCount = -1;
  // A fade time.
  static constexpr float kOwnFade = -1;

  Armature();
  ~Armature() override;

  // The speed. An animation started while it is negative plays from its end to its start.
  float timeScale = 1;

  // Plays an animation from its start, in place of the current one, which does not complete.
  void Play(std::string_view animation, int playCount = kOwnCount);
  // The same, blending from the present pose.
  void FadeIn(std::string_view animation, float fadeSeconds = kOwnFade, int playCount = kOwnCount);
  // Shows a frame of an animation at once, and stays there.
  void StopAtFrame(std::string_view animation, int frame = 0);
  void Stop() { playing_ = false; }
  // Unseen, it plays on but leaves its bones as they are; seen again, they show where it is.
  void SetSeen(bool seen);

  bool IsPlaying() const { return playing_; }
  // The animation last started; empty before the first.
  std::string_view Animation() const;

  // The first node below it with the name; a missing one throws.
  Node& Bone(std::string_view name) const;
  // Where that bone stands in the armature's own space.
  Vec2 BonePosition(std::string_view name) const;

  // With the name of the animation that has played its count.
  Signal<const std::string&> OnComplete;
  // With the event's name. Those of a step come before its completion.
  Signal<const std::string&> OnFrameEvent;

  void Load(const Fields& fields) override;
  void Awake() override;
  void Draw(Painter& painter) override;

 private:
  // A sprite with the tints of its bone and of the bones that it hangs from.
  struct Part {
    Handle<Node> bone;
    Handle<SpriteRenderer> sprite;
    std::vector<Handle<ClipTint>> tints;
  };

  void Advance(float seconds) override;
  const Clip* Find(std::string_view animation) const;
  void Start(const Clip& clip, float fadeSeconds, int playCount);

  std::unique_ptr<ClipPlayer> player_;
  std::vector<Part> parts_;
  bool playing_ = false;
};

}  // namespace kivo
