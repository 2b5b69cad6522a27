/*
 * Provides the steps that watch the game rather than touch it: checks made now, over a time or
 * until they hold, and pictures, marks and printed trees. Repeated checks go through Look, which
 * reads a copy of the words, so the step itself has to replace the unread originals when it is
 * done. Options that close the line are cut off first, since Look accepts no leftover word.
 */
#include <fmt/format.h>

#include "drive/vocabulary.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/node.h"

namespace kivo {
namespace {

constexpr float kPatienceSeconds = 10;

// Checks a copy of the words, so that they can be checked again.
Finding Look(Words words, Stage& stage) {
  const Finding finding = Vocabulary::Instance().Check(words, stage);
  words.RequireEnd();
  return finding;
}

void Expect(Words& words, Stage& stage) {
  const int frames = FramesIn(words.FinalOption("for", 0));
  // The condition must hold in every frame: if FramesIn gives 30, there are 31 checks with 30
  // steps between them, and without "for" a single check and no step.
  for (int frame = 0;; ++frame) {
    if (const Finding finding = Look(words, stage); !finding.holds) throw ScriptError(finding.seen);
    if (frame >= frames) break;
    stage.Step();
  }
  words = Words("");
}

void WaitUntil(Words& words, Stage& stage) {
  const float seconds = words.FinalOption("within", kPatienceSeconds);
  for (int frame = 0;; ++frame) {
    Finding finding;
    try {
      finding = Look(words, stage);
    } catch (const MissingTarget& missing) {
      finding.seen = missing.what();
    }
    if (finding.holds) break;
    if (frame >= FramesIn(seconds)) {
      throw ScriptError(fmt::format("after {} s, {}", seconds, finding.seen));
    }
    stage.Step();
  }
  words = Words("");
}

void Wait(Words& words, Stage& stage) {
  if (words.Accept("until")) return WaitUntil(words, stage);
  stage.Wait(words.TakeNumber("the time in seconds"));
}

// For what depends on the data folder that the script was given.
void When(Words& words, Stage& stage) {
  // Checks the words themselves and not a copy, since the step after "then" must go on where the
  // condition stopped. A condition therefore has to read all its words even when it does not hold.
  const bool holds = Vocabulary::Instance().Check(words, stage).holds;
  words.Require("then");
  if (holds) Vocabulary::Instance().RunStep(words, stage);
  words = Words("");
}

void Picture(Words& words, Stage& stage) { stage.SavePicture(words.Take("the picture's name")); }

void Mark(Words& words, Stage& stage) {
  const Vec2 position = TakeTarget(words, stage)->Position();
  words.Require("as");
  // Keeps the place, not the target: "@NAME" stays there when the target moves, and marking again
  // under the same name overwrites it.
  stage.marks[words.Take("the mark's name")] = position;
}

// The player turns to another window and comes back.
void Away(Words& words, Stage& stage) {
  const float seconds = words.TakeNumber("the time in seconds");
  FrameLoop::SetFocus(false);
  stage.Wait(seconds);
  FrameLoop::SetFocus(true);
  // Gives the game a frame with the focus back before the next step of the script.
  stage.Step();
}

void PrintTree(const Node& node, int depth, int maxDepth) {
  fmt::print("{:{}}{}{}\n", "", 2 * depth, node.name, node.IsActive() ? "" : " (inactive)");
  // The node at the limit is still printed, so depth 0 shows one level and the default of 3 shows
  // four.
  if (depth == maxDepth) return;
  for (const auto& child : node.Children()) PrintTree(*child, depth + 1, maxDepth);
}

void Tree(Words& words, Stage& stage) {
  // Comes before AtEnd, so that "tree depth 1" has no words left and prints all roots.
  const int depth = static_cast<int>(words.FinalOption("depth", 3));
  if (!words.AtEnd()) return PrintTree(TakeTarget(words, stage)->GetNode(), 0, depth);
  for (const auto& root : Node::Roots()) PrintTree(*root, 0, depth);
}

}  // namespace

void AddWatchingSteps(Vocabulary& vocabulary) {
  vocabulary.steps.insert({{"expect", Expect},
                           {"wait", Wait},
                           {"when", When},
                           {"picture", Picture},
                           {"mark", Mark},
                           {"away", Away},
                           {"tree", Tree}});
}

}  // namespace kivo
