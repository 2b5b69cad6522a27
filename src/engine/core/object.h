#pragma once

#include <cstdint>
#include <memory>

namespace kivo {

// Names one Object for ever: a slot may be reused, but never with the same generation.
struct ObjectId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  // True until the object is freed.
  bool Exists() const;
  // True until the object is retired or freed.
  bool IsLive() const;
  // Slot and generation in one number, which orders and compares as the id does.
  std::uint64_t Key() const { return std::uint64_t{slot} << 32 | generation; }
  bool operator==(const ObjectId&) const = default;
};

// The base of everything that a Handle can point at, and that can own listeners, routines and
// tweens. An object is live, then retired (disposed but still safe to call), then freed.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }

  // Ends every listener, routine and tween that this object owns. Handles still reach it.
  void Retire();
  bool IsRetired() const { return !id_.IsLive(); }

 private:
  ObjectId id_;
};

// Retires the object now and frees it when no call into it can still be on the stack.
void FreeAtEndOfFrame(std::unique_ptr<Object> object);

// For the frame loop: frees what FreeAtEndOfFrame was given. Returns whether there was anything.
bool FreeRetiredObjects();

// An owner that never ends, for listeners and routines that last as long as the process.
Object* Forever();

}  // namespace kivo
