#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "drive/hand.h"
#include "drive/inspection.h"
#include "drive/node_target.h"
#include "drive/survey.h"
#include "drive/unit_target.h"
#include "drive/vocabulary.h"
#include "engine/draw/pass/boxes.h"
#include "engine/scene/node.h"
#include "interaction/units/kivo_unit.h"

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

// The buttons that stay on the screen over a location: bag, back, book and drawer.
constexpr std::array<std::pair<std::string_view, const char*>, 4> kHudButtons = {{
    {"bag", "UIKivoInteract/l/panel/switch"},
    {"back", "UIKivoInteract/btn_back"},
    {"book", "UIKivoInteract/btn_tip"},
    {"drawer", "UIKivoInteract/btn_switch"},
}};

std::string SizeOf(const Rect& area) {
  const Vec2 size = area.Size();
  return fmt::format("{:.0f} x {:.0f}", size.x, size.y);
}

std::optional<Rect> Common(const Rect& a, const std::optional<Rect>& b) {
  if (!b) return {};
  const Rect both = Intersection(a, *b);
  if (!HasArea(both)) return {};
  return both;
}

// What a candidate stands for is drawn by its node or, where that node only holds a collider, by
// the nearest node above it within its unit.
std::optional<Rect> DrawingOf(const Candidate& spot) {
  const Node* root = &spot.unit->Root();
  for (Node* node = spot.node.Get(); node; node = node == root ? nullptr : node->Parent()) {
    if (const auto area = ShownArea(*node)) return area;
  }
  return {};
}

// Prints each thing of the shown location whose touch area or drawing reaches under a button in
// the view as it stands (named by the word that may follow), with the size of what lies under it,
// to help with laying a room out.
void UnderButtons(Words& words, Stage&) {
  const std::string view = words.AtEnd() ? "here" : words.Take("the name of the view");
  std::vector<std::pair<std::string_view, Rect>> buttons;
  for (const auto& [name, path] : kHudButtons) {
    Node* button = SearchPath(nullptr, path);
    if (!button || !button->IsActiveInHierarchy()) continue;
    if (const auto area = ShownArea(*button)) buttons.emplace_back(name, *area);
  }
  for (const Candidate& spot : Candidates()) {
    if (!spot.unit.IsLive() || !spot.node) continue;
    const auto touch = ScreenAreaOf(spot.unit->AllColliders(), *spot.node);
    const auto drawn = DrawingOf(spot);
    for (const auto& [button, area] : buttons) {
      const auto touched = Common(area, touch);
      const auto shown = Common(area, drawn);
      if (!touched && !shown) continue;
      fmt::print("under-buttons {}: {} under {}: touch {}, drawing {}\n", view, spot.name, button,
                 touched ? SizeOf(*touched) : "clear", shown ? SizeOf(*shown) : "clear");
    }
  }
}

}  // namespace

void AddSurveyStep(Vocabulary& vocabulary) {
  vocabulary.steps.insert({{"survey", RunSurvey}, {"under-buttons", UnderButtons}});
}

}  // namespace kivo
