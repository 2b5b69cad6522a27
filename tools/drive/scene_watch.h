#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace kivo {

class Node;
class Stage;

// Sees whether the location answers a finger: whether anything below the interaction's root moves
// or changes its sprite, animation, text, particles or colour, whether something new comes to be
// shown, or whether a sound other than that of every touch starts, a panel opens, the location
// changes or day turns to night. What changes by itself while the watch learns is not counted, nor
// what an animation moves while it goes on; but what drifts by itself counts once it goes well
// beyond its drift.
class SceneWatch {
 public:
  // Notes how everything looks now, and then lets `seconds` pass untouched.
  void Learn(Stage& stage, float seconds);
  // The first change that was not seen while learning, or an empty text. Outside the node `own`,
  // what has ever stirred by itself while the watch learnt does not count either.
  std::string Change(const Stage& stage, const Node* own);
  // Lets frames pass until nothing changes any more that did not change while learning, for at
  // most `seconds`.
  void Settle(Stage& stage, float seconds);

 private:
  // What counts as a change of a node.
  enum Aspect : unsigned { kMotion = 1, kActive = 2, kPicture = 4, kColour = 8 };

  struct Look {
    bool active = false;
    Affine world;
    std::string picture;  // Sprites, animations, texts and particles of its components.
    Color colour;
    bool shows = false;                // It has a renderer.
    std::optional<std::string> drive;  // The animation that moves it, from a node above it.
  };

  struct Noted {
    Handle<Node> node;
    Handle<Node> driver;  // The nearest node above it with an animation.
    const Node* parent = nullptr;
    Look look;
  };

  static Look LookOf(const Node& node, const Node* driver);
  // The aspects in which two looks differ.
  static unsigned Differences(const Look& before, const Look& now);
  // Those of the aspects that count: not those moved by an animation that goes on, nor those that
  // changed by themselves.
  unsigned Counted(const Noted& noted, const Look& before, const Look& now) const;
  // What an animation moves within one unit's view; a unit held by an animated one is its own.
  void Gather(Node& node, Node* driver, std::vector<Noted>& all) const;
  void GatherAll(std::vector<Noted>& all);
  // The nodes that show something and were not there while learning, in the order that Gather
  // takes them, but not those under a node that had such newcomers while learning. It looks at
  // no more than that, since it runs in every frame.
  std::vector<const Node*> Newcomers() const;
  void FindNewcomers(const Node& node, std::vector<const Node*>& found) const;
  std::string Situation() const;

  std::vector<Noted> noted_;
  std::map<const Node*, unsigned> restless_;           // The aspects that changed by themselves.
  std::map<const Node*, float> drift_;                 // How far they went by themselves.
  std::set<const Node*> everRestless_;                 // Over all the times of learning.
  std::map<const Node*, std::set<std::string>> seen_;  // The pictures that they showed.
  std::string situation_;
  std::set<const Node*> known_;
  std::set<const Node*> unitRoots_;
  std::set<const Node*> breeding_;  // Those under which nodes came by themselves.
};

}  // namespace kivo
