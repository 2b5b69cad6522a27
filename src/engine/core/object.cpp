/*
 * Gives each Object a slot in one shared table, and judges an id by comparing its generation with
 * the slot's, so a stale id can be tested without touching the object. The constructor takes a
 * slot and the destructor passes it on for reuse; Retire in between only sets a flag.
 * FreeAtEndOfFrame retires at once but queues the object, which FreeRetiredObjects later destroys.
 */
#include "engine/core/object.h"

#include <utility>
#include <vector>

#include "engine/core/immortal.h"

namespace kivo {
namespace {

struct Slot {
  std::uint32_t generation = 1;  // Never 0, which is what an empty id carries.
  bool retired = false;
};

struct Objects {
  // Starts with one slot that no object gets, so a default id, slot 0 with generation 0, finds
  // generation 1 there and does not exist.
  std::vector<Slot> slots{1};
  std::vector<std::uint32_t> freeSlots;
  std::vector<std::unique_ptr<Object>> doomed;
};

Objects& objects() { return Immortal<Objects>(); }

}  // namespace

bool ObjectId::Exists() const { return objects().slots[slot].generation == generation; }

bool ObjectId::IsLive() const {
  const Slot& state = objects().slots[slot];
  return state.generation == generation && !state.retired;
}

Object::Object() {
  Objects& all = objects();
  if (all.freeSlots.empty()) {
    id_.slot = static_cast<std::uint32_t>(all.slots.size());
    all.slots.emplace_back();
  } else {
    id_.slot = all.freeSlots.back();
    all.freeSlots.pop_back();
  }
  id_.generation = all.slots[id_.slot].generation;
}

Object::~Object() {
  // Raising the generation is what makes old ids fail; it also clears the retired flag for the
  // next object.
  objects().slots[id_.slot] = {.generation = id_.generation + 1};
  objects().freeSlots.push_back(id_.slot);
}

void Object::Retire() { objects().slots[id_.slot].retired = true; }

void FreeAtEndOfFrame(std::unique_ptr<Object> object) {
  if (!object) return;
  object->Retire();
  objects().doomed.push_back(std::move(object));
}

bool FreeRetiredObjects() {
  // Taken out first, because a destructor may doom more.
  return !std::exchange(objects().doomed, {}).empty();
}

Object* Forever() { return &Immortal<Object>(); }

}  // namespace kivo
