#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drive/stage.h"
#include "drive/target.h"
#include "drive/words.h"

namespace kivo {

// What a condition found: whether it holds, and what there is, for the message ("it is at 3,4").
struct Finding {
  bool holds = false;
  std::string seen;
};

// Each of these reads the words that follow its keyword, and throws ScriptError to fail the script.
using StepRunner = void (*)(Words&, Stage&);
// Only looks; "wait until" calls it in every frame.
using Condition = Finding (*)(Words&, Stage&);
// Null when the name is not one of this finder's.
using TargetFinder = std::unique_ptr<Target> (*)(const std::string& name, Stage&);

// All the words that a script can use. Each file of vocabulary/ adds its own, and is listed in
// vocabulary.cpp.
struct Vocabulary {
  static const Vocabulary& Instance();

  // Runs one line of a script.
  void RunStep(Words words, Stage& stage) const;
  // Evaluates "[not] CONDITION".
  Finding Check(Words& words, Stage& stage) const;

  std::map<std::string, StepRunner> steps;
  std::map<std::string, Condition> conditions;
  // Asked in order.
  std::vector<TargetFinder> targets;
};

}  // namespace kivo
