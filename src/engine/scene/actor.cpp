#include "engine/scene/actor.h"

#include <utility>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/handle.h"
#include "engine/core/immortal.h"

namespace kivo {
namespace {

struct Actors : std::vector<Handle<Actor>> {};

template <class Visit>
void ForEachActive(Visit visit) {
  // By index: a call may create more actors.
  const Actors& actors = Immortal<Actors>();
  for (std::size_t i = 0; i < actors.size(); ++i) {
    Actor* actor = actors[i].Get();
    if (actor && actor->IsActiveAndEnabled()) Guarded([&] { visit(*actor); });
  }
}

}  // namespace

Actor::Actor() { Immortal<Actors>().emplace_back(this); }

void Actor::StartAll() {
  std::erase(Immortal<Actors>(), nullptr);
  ForEachActive([](Actor& actor) {
    if (!std::exchange(actor.started_, true)) actor.Start();
  });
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
