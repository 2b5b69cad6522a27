#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/routines/routine.h"

namespace kivo {

class Armature;
class Node;

// One mole of the whack-a-mole machine: it rises when told to, and goes back hit or unhit.
class RatItem final : public Object {
 public:
  // The moles that rest in their holes, each once.
  static inline std::vector<Handle<RatItem>> IdleList;

  explicit RatItem(Node& root);
  void Dispose();

  // Has a resting mole rise.
  void TriggerToShow();
  // Puts it back in its hole, whatever it is doing.
  void ResetState() { process = Step::BackToRest; }
  // Hits it if it is up, and answers whether it was.
  bool TryToKickTheRat();

  const Handle<Node> Root;

 private:
  enum class Step { BackToRest, AtRest, RiseOrdered, Rising, Up, Hit, Reeling, FallingBack };

  Routine Live();
  void Rest();
  void Reel();
  void OnFrameEvent(const std::string& name);
  void OnComplete(const std::string& animation);

  Handle<Armature> dbRat;
  Step process = Step::BackToRest;
  bool ifKicked = false;
};

}  // namespace kivo
