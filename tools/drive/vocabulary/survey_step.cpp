#include <fmt/format.h>

#include "drive/inspection.h"
#include "drive/survey.h"
#include "drive/vocabulary.h"

namespace kivo {
namespace {

void RunSurvey(Words&, Stage& stage) {
  const Inspector inspector;
  Survey survey(stage, inspector);
  survey.Run();
  std::vector<std::string> faults;
  if (!survey.silent.empty()) {
    faults.push_back(fmt::format("these answer no touch: {}", fmt::join(survey.silent, ", ")));
  }
  if (!survey.small.empty()) {
    faults.push_back(fmt::format("these touch areas are smaller than {0} x {0} pixels: {1}",
                                 Survey::kLeastPixels, fmt::join(survey.small, ", ")));
  }
  if (!faults.empty()) throw ScriptError(fmt::format("{}", fmt::join(faults, "; ")));
  stage.Wait(Inspector::kSettleSeconds);
  inspector.InspectAll();
}

}  // namespace

void AddSurveyStep(Vocabulary& vocabulary) { vocabulary.steps.insert({"survey", RunSurvey}); }

}  // namespace kivo
