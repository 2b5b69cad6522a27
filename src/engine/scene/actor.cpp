#include "engine/scene/actor.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/handle.h"
#include "engine/core/immortal.h"

namespace kivo {
namespace {

struct Actors : std::vector<Handle<Actor>> {
  // Since the freed were last dropped from the list.
  bool someFreed = false;
  // ActivityChanges as it stood when every awake actor was last seen to have started.
  std::uint64_t allStartedAt = ~std::uint64_t{0};
};

constexpr std::size_t kSteps = static_cast<std::size_t>(Actor::Step::Count);
// The list of every awake actor, after those of the steps.
constexpr std::size_t kEveryOne = kSteps;

// Those that were active and enabled when last gathered, by their places in Actors: for each step
// those that do something in it, and then all of them. Most actors are in parked scenes and hidden
// panels, and should cost nothing, and most of the others do something in one step only. Any
// change of activity, and the freeing of an actor, has them gathered again before the next visit,
// so a visit need look neither at a handle nor at a node.
struct AwakeActors {
  struct Place {
    std::size_t place = 0;
    Actor* actor = nullptr;
  };
  std::array<std::vector<Place>, kSteps + 1> lists;
  std::uint64_t changes = ~std::uint64_t{0};
  // An actor has been found to skip a step since the last gathering. That is no change of
  // activity: it may wait for the next step, rather than have the one under way gather again.
  bool skipsFound = false;
  std::uint64_t gatherings = 0;

  bool IsStale() const { return changes != Component::ActivityChanges(); }

  void Gather(const Actors& actors) {
    changes = Component::ActivityChanges();
    skipsFound = false;
    ++gatherings;
    for (auto& list : lists) list.clear();
    for (std::size_t i = 0; i < actors.size(); ++i) {
      Actor* const actor = actors[i].Get();
      if (!actor || !actor->IsActiveAndEnabled()) continue;
      for (std::size_t step = 0; step < kSteps; ++step) {
        if (!actor->Skips(static_cast<Actor::Step>(step))) lists[step].push_back({i, actor});
      }
      lists[kEveryOne].push_back({i, actor});
    }
  }
};

template <class Visit>
void ForEachActive(std::size_t which, Visit visit) {
  // By place: a call may create more actors, or wake or stop some, which then join or leave at
  // once, as long as they come after it.
  AwakeActors& awake = Immortal<AwakeActors>();
  if (awake.skipsFound) awake.Gather(Immortal<Actors>());
  const std::vector<AwakeActors::Place>& list = awake.lists[which];
  std::uint64_t gathering = awake.gatherings;
  std::size_t next = 0;
  for (std::size_t i = 0;; ++i) {
    if (awake.IsStale()) awake.Gather(Immortal<Actors>());
    // Also when a visit has walked the actors itself.
    if (std::exchange(gathering, awake.gatherings) != awake.gatherings) {
      i = std::ranges::lower_bound(list, next, {}, &AwakeActors::Place::place) - list.begin();
    }
    if (i >= list.size()) return;
    next = list[i].place + 1;
    Actor& actor = *list[i].actor;
    Guarded([&] { visit(actor); });
  }
}

}  // namespace

Actor::Actor() {
  Immortal<Actors>().emplace_back(this);
  NoteActivityChange();
}

Actor::~Actor() {
  Immortal<Actors>().someFreed = true;
  NoteActivityChange();
}

// Most frames wake, stop, make and free no actor, and then there is nothing to look for.
void Actor::StartAll() {
  Actors& actors = Immortal<Actors>();
  if (std::exchange(actors.someFreed, false) && std::erase(actors, nullptr) > 0) {
    NoteActivityChange();
  }
  const std::uint64_t changes = ActivityChanges();
  if (changes == actors.allStartedAt) return;
  ForEachActive(kEveryOne, [](Actor& actor) {
    if (!std::exchange(actor.started_, true)) actor.Start();
  });
  // A Start that wakes an actor placed before it leaves that one for the frame's steps to start.
  if (ActivityChanges() == changes) actors.allStartedAt = changes;
}

void Actor::CallAll(Step step) {
  static constexpr std::array<void (Actor::*)(), kSteps> kCalls = {
      &Actor::Update, &Actor::Animate, &Actor::LateUpdate, &Actor::OnGui};
  const auto call = kCalls.at(static_cast<std::size_t>(step));
  // What was made or activated earlier in this frame joins in now, so that it is never drawn
  // before it has been animated and laid out.
  ForEachActive(static_cast<std::size_t>(step), [call](Actor& actor) {
    if (!std::exchange(actor.started_, true)) actor.Start();
    (actor.*call)();
  });
}

void Actor::TellFocus(bool focused) {
  ForEachActive(kEveryOne, [focused](Actor& actor) { actor.OnFocus(focused); });
}

// The next gathering leaves it out of that step.
void Actor::Skip(Step step) {
  if ((std::exchange(skipped_, skipped_ | Bit(step)) & Bit(step)) == 0) {
    Immortal<AwakeActors>().skipsFound = true;
  }
}

}  // namespace kivo
