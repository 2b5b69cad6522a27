#include "engine/animation/tween.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"

namespace kivo {

// A single change, or a sequence of parts. Retired once it has ended.
class RunningTween final : public Object {
 public:
  RunningTween(const Object* owner, const Object* target, float seconds,
               std::function<Tween::Apply()> begin)
      : owner(owner), target_(target), seconds_(seconds), begin_(std::move(begin)) {}

  bool IsAbandoned() const {
    return !owner.IsLive() || !target_.IsLive() ||
           std::ranges::any_of(parts, &RunningTween::IsAbandoned);
  }

  bool IsEndless() const {
    return loops == Tween::kForever || std::ranges::any_of(parts, &RunningTween::IsEndless);
  }

  // Steps a tween that is no part of another. A fault ends it.
  void Run(double time) {
    try {
      if (!Advance(time)) return;
      Retire();
      Call(onComplete);
    } catch (const std::exception& error) {
      Retire();
      ReportFault(error.what());
    }
  }

  Handle<const Object> owner;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  bool completing = false;  // Its callbacks may ask for completion again.
  Action onUpdate;
  Action onComplete;
  std::vector<std::unique_ptr<RunningTween>> parts;

 private:
  // Frame times that add up to the length but for rounding must not cost one more frame.
  static constexpr double kTolerance = 1e-5;

  // Takes a copy, since the action may replace itself.
  static void Call(Action action) {
    if (action) action();
  }

  // Uses up `time`; true when that brought it to its end, with the rest left in `time`.
  bool Advance(double& time) {
    bool ended = false;
    for (double before = time; AdvancePass(time) && !IsRetired(); before = time) {
      ended = loops != Tween::kForever && ++passes_ >= loops;
      if (ended) break;
      Rewind();
      if (loops == Tween::kForever && time >= before) break;  // Its passes take no time.
    }
    if (!IsRetired()) Call(onUpdate);
    return ended && !IsRetired();
  }

  bool AdvancePass(double& time) { return begin_ ? AdvanceChange(time) : AdvanceParts(time); }

  bool AdvanceChange(double& time) {
    if (!apply_) apply_ = begin_();
    elapsed_ += time;
    time = std::max(elapsed_ - seconds_, 0.0);
    const bool over = elapsed_ + kTolerance >= seconds_;
    apply_(over ? 1 : Eased(ease, static_cast<float>(elapsed_ / seconds_)));
    return over;
  }

  bool AdvanceParts(double& time) {
    while (nextPart_ < parts.size() && !IsRetired()) {
      RunningTween& part = *parts[nextPart_];
      if (!part.IsRetired() && !part.Advance(time)) return false;
      ++nextPart_;
      if (!part.IsRetired()) Call(part.onComplete);
    }
    return true;
  }

  void Rewind() {
    elapsed_ = 0;
    nextPart_ = 0;
    for (const auto& part : parts) {
      part->passes_ = 0;
      part->Rewind();
    }
  }

  Handle<const Object> target_;
  double seconds_;
  std::function<Tween::Apply()> begin_;  // Unset for a sequence.
  Tween::Apply apply_;
  double elapsed_ = 0;
  int passes_ = 0;
  size_t nextPart_ = 0;
};

namespace {

class TweenList final : public Object {
 public:
  TweenList() { FrameLoop::On(FrameLoop::Phase::Tweens).Add(Bind(this, &TweenList::Step)); }

  RunningTween& Add(std::unique_ptr<RunningTween> tween) {
    return *tweens_.emplace_back(std::move(tween));
  }

  // Null when the tween already belongs to a sequence.
  std::unique_ptr<RunningTween> Take(const RunningTween* tween) {
    const auto it = std::ranges::find(tweens_, tween, &std::unique_ptr<RunningTween>::get);
    return it == tweens_.end() ? nullptr : std::move(*it);
  }

 private:
  void Step() {
    // Tweens that the callbacks start are appended, and wait for the next step.
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
      RunningTween* const tween = tweens_[i].get();
      if (!tween) continue;
      if (tween->IsAbandoned()) tween->Retire();
      if (!tween->IsRetired()) tween->Run(Time::DeltaTime());
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween || tween->IsRetired(); });
  }

  std::vector<std::unique_ptr<RunningTween>> tweens_;
};

}  // namespace

Tween Tween::Start(const Object* owner, const Object* target, float seconds,
                   std::function<Apply()> begin) {
  return Tween(Immortal<TweenList>().Add(
      std::make_unique<RunningTween>(owner, target, seconds, std::move(begin))));
}

Tween Tween::Sequence(const Object* owner) { return Start(owner, owner, 0, nullptr); }

Tween Tween::SetEase(Ease ease) const {
  if (running_) running_->ease = ease;
  return *this;
}

Tween Tween::SetLoops(int passes) const {
  if (running_) running_->loops = passes;
  return *this;
}

Tween Tween::OnUpdate(Action action) const {
  if (running_) running_->onUpdate = std::move(action);
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (running_) running_->onComplete = std::move(action);
  return *this;
}

Tween Tween::Append(Tween part) const {
  if (!running_ || !part.running_) return *this;
  if (auto taken = Immortal<TweenList>().Take(part.running_.Get())) {
    running_->parts.push_back(std::move(taken));
  }
  return *this;
}

Tween Tween::AppendInterval(float seconds) const {
  if (!running_) return *this;
  const Object* const owner = running_->owner.Get();
  return Append(Start(owner, owner, seconds, [] { return [](float) {}; }));
}

bool Tween::IsRunning() const { return running_.IsLive() && !running_->IsAbandoned(); }

void Tween::Kill() const {
  if (running_) running_->Retire();
}

void Tween::Complete() const {
  constexpr double kLongerThanAnyTween = 1e9;
  if (!running_ || std::exchange(running_->completing, true)) return;
  if (IsRunning() && !running_->IsEndless()) running_->Run(kLongerThanAnyTween);
  Kill();
}

}  // namespace kivo
