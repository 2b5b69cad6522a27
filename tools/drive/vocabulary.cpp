/*
 * Gathers the steps, conditions and target finders into one table and runs script lines against
 * it. A line's first word selects a function, which then reads its own words from the same Words
 * object.
 */
#include "drive/vocabulary.h"

#include <fmt/format.h>

#include <ranges>

namespace kivo {

void AddFingerSteps(Vocabulary&);
void AddWatchingSteps(Vocabulary&);
void AddMonkeyStep(Vocabulary&);
void AddSurveyStep(Vocabulary&);
void AddDirectEntry(Vocabulary&);
void AddPointTargets(Vocabulary&);
void AddScreenWords(Vocabulary&);
void AddHudWords(Vocabulary&);
void AddUnitWords(Vocabulary&);
void AddNodeTargets(Vocabulary&);
void AddNodeConditions(Vocabulary&);
void AddGameConditions(Vocabulary&);
void AddOutputConditions(Vocabulary&);
void AddMemoryWords(Vocabulary&);

namespace {

// Inserting into a map keeps an entry that is already there, so of two steps with one keyword the
// first added would stay. Steps and conditions have separate maps, which is why "open" can be
// both.
Vocabulary Gather() {
  Vocabulary vocabulary;
  AddFingerSteps(vocabulary);
  AddWatchingSteps(vocabulary);
  AddMonkeyStep(vocabulary);
  AddSurveyStep(vocabulary);
  AddDirectEntry(vocabulary);

  AddPointTargets(vocabulary);
  AddScreenWords(vocabulary);
  AddHudWords(vocabulary);
  AddUnitWords(vocabulary);
  AddNodeTargets(vocabulary);  // Last of the targets, because any name may be a node's.

  AddNodeConditions(vocabulary);
  AddGameConditions(vocabulary);
  AddOutputConditions(vocabulary);
  AddMemoryWords(vocabulary);
  return vocabulary;
}

template <class Meaning>
Meaning LookUp(const std::map<std::string, Meaning>& known, Words& words, std::string_view what) {
  // Takes just the keyword, leaving the words after it for the function that is found.
  const std::string word = words.Take(fmt::format("the {}", what));
  const auto found = known.find(word);
  if (found != known.end()) return found->second;
  throw ScriptError(fmt::format("\"{}\" is not a {}; these are: {}", word, what,
                                fmt::join(std::views::keys(known), ", ")));
}

}  // namespace

const Vocabulary& Vocabulary::Instance() {
  // Built at the first call and constant from then on, so steps may call back into it while they
  // run.
  static const Vocabulary vocabulary = Gather();
  return vocabulary;
}

void Vocabulary::RunStep(Words words, Stage& stage) const {
  LookUp(steps, words, "step")(words, stage);
  // Comes after the step because only the step knows how many words it takes; by then it has
  // already acted.
  words.RequireEnd();
}

Finding Vocabulary::Check(Words& words, Stage& stage) const {
  const bool negated = words.Accept("not");
  Finding finding = LookUp(conditions, words, "condition")(words, stage);
  // Only the result is turned round: "not" leaves the message as it is, and an error thrown by the
  // condition still fails the script.
  finding.holds = finding.holds != negated;
  return finding;
}

}  // namespace kivo
