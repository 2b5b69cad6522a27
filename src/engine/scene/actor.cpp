#include "engine/scene/actor.h"

#include <algorithm>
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

// The places in Actors of those that were active and enabled when last gathered. Most actors are in
// parked scenes and hidden panels, and should cost nothing.
struct Awake {
  std::vector<std::size_t> places;
  std::uint64_t changes = ~std::uint64_t{0};

  void GatherIfChanged(const Actors& actors) {
    if (changes == Component::ActivityChanges()) return;
    changes = Component::ActivityChanges();
    places.clear();
    for (std::size_t i = 0; i < actors.size(); ++i) {
      if (actors[i] && actors[i]->IsActiveAndEnabled()) places.push_back(i);
    }
  }
};

template <class Visit>
void ForEachActive(Visit visit) {
  // By place: a call may create more actors, or wake or stop some, which then join or leave at
  // once, as long as they come after it.
  const Actors& actors = Immortal<Actors>();
  Awake& awake = Immortal<Awake>();
  std::size_t next = 0;
  for (std::size_t i = 0;; ++i) {
    if (awake.changes != Component::ActivityChanges()) {
      awake.GatherIfChanged(actors);
      i = std::ranges::lower_bound(awake.places, next) - awake.places.begin();
    }
    if (i >= awake.places.size()) return;
    next = awake.places[i] + 1;
    Actor* actor = actors[awake.places[i]].Get();
    if (actor && actor->IsActiveAndEnabled()) Guarded([&] { visit(*actor); });
  }
}

}  // namespace

Actor::Actor() {
  Immortal<Actors>().emplace_back(this);
  NoteActivityChange();
}

Actor::~Actor() { Immortal<Actors>().someFreed = true; }

// Most frames wake, stop, make and free no actor, and then there is nothing to look for.
void Actor::StartAll() {
  Actors& actors = Immortal<Actors>();
  if (std::exchange(actors.someFreed, false) && std::erase(actors, nullptr) > 0) {
    NoteActivityChange();
  }
  const std::uint64_t changes = ActivityChanges();
  if (changes == actors.allStartedAt) return;
  ForEachActive([](Actor& actor) {
    if (!std::exchange(actor.started_, true)) actor.Start();
  });
  // A Start that wakes an actor placed before it leaves that one for the frame's steps to start.
  if (ActivityChanges() == changes) actors.allStartedAt = changes;
}

void Actor::CallAll(void (Actor::*step)()) {
  // What was made or activated earlier in this frame joins in now, so that it is never drawn
  // before it has been animated and laid out.
  ForEachActive([step](Actor& actor) {
    if (!std::exchange(actor.started_, true)) actor.Start();
    (actor.*step)();
  });
}

void Actor::TellFocus(bool focused) {
  ForEachActive([focused](Actor& actor) { actor.OnFocus(focused); });
}

}  // namespace kivo
