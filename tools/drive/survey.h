#pragma once

#include <set>
#include <string>
#include <vector>

#include "drive/scene_watch.h"

namespace kivo {

class IKivoUnit;
class Inspector;
class Node;
class Stage;
class UnitTarget;

// A node of a unit that has a collider of its own, and the name a survey gives it.
struct Candidate {
  std::string name;
  Handle<IKivoUnit> unit;
  Handle<Node> node;
};

// The nodes with colliders of the shown location's units, from left to right. A unit goes by its
// content name, with ":2" for the second of that name; its nodes by their paths below it.
std::vector<Candidate> Candidates();

// Tries, in the location that is shown, every node with a collider that a finger can touch: it
// swipes it into view, taps it and, if nothing answers, drags it a little. It closes the panels
// that open, comes back to the location and turns night back to day, or day back to night.
class Survey {
 public:
  // The smallest touch area, in pixels of a screen 1080 high.
  static constexpr float kLeastPixels = 90;

  // `moves` knows what the survey has picked up, and so moved from its place.
  Survey(Stage& stage, const Inspector& moves);

  // Tries each once, and those that come into being on the way.
  void Run();

  // Those that answered neither way, and those smaller than kLeastPixels or of which no square
  // that large is in a finger's reach past what lies over them, with their sizes; but not those
  // that the list of accepted exceptions names.
  std::vector<std::string> silent;
  std::vector<std::string> small;

 private:
  void Try(UnitTarget& spot);
  // Whether something answers within that many frames; `own` is the view of what was touched.
  bool Answers(const Handle<Node>& own, int frames);
  // A tap, or with `way` a drag, and whether something answers it.
  bool AnswersFinger(UnitTarget& spot, Vec2 way);
  void MeasureSize(const UnitTarget& spot);
  void ComeBack(UnitTarget& spot);
  void ClosePanels();
  void ReturnToLocation();
  void RestoreDaytime(UnitTarget& spot);

  Stage& stage_;
  const Inspector& moves_;
  SceneWatch watch_;
  std::set<std::string> tried_;
  std::string location_;
  bool day_ = true;
  std::string answer_;  // What answered the last touch.
};

}  // namespace kivo
