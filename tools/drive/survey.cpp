#include "drive/survey.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "drive/hand.h"
#include "drive/inspection.h"
#include "drive/stage.h"
#include "drive/survey_accepted.h"
#include "drive/touch_area.h"
#include "drive/unit_target.h"
#include "drive/vocabulary.h"
#include "engine/canvas/event_system.h"
#include "engine/core/math.h"
#include "engine/core/screen.h"
#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "host/progress/player_manager.h"
#include "host/tables/rows.h"
#include "interaction/decorators/behaviour_families.h"
#include "interaction/manager/kivo_interact_manager.h"
#include "ui/panels/gui_module.h"

namespace kivo {
namespace {

// Long enough to see what stirs by itself, for a touch to be answered, and for day to turn.
constexpr float kQuietSeconds = 1;
// Longer than the round of a hint bubble that comes back by itself: hidden 5 s, shown 5 s.
constexpr float kFirstLookSeconds = 15;
constexpr float kPatienceSeconds = 1;
constexpr float kTapSeconds = 0.05f;
constexpr float kDragSeconds = 0.3f;
constexpr float kDragPixels = 90;
constexpr float kSettleSeconds = 3;
constexpr float kDusk = 3;
constexpr int kRounds = 3;
constexpr int kCloseTries = 5;
// The names of the buttons that close a panel, by preference.
constexpr std::array kCloseButtons = {"btn_close", "btn_back", "bg"};

// Where the survey looks for an open square, in pixels of a screen 1080 high: close enough that
// a part of a thing a few pixels short still counts as short.
constexpr float kPitchPixels = 3;

float PixelsPerSurveyPixel() { return static_cast<float>(Screen::Height()) / 1080.f; }

// An enabled collider on the node itself, not on one below it.
bool IsOwnCollider(const Handle<Collider2D>& collider, const Node& node) {
  return collider && collider->IsActiveAndEnabled() && &collider->GetNode() == &node;
}

std::vector<const Collider2D*> OwnColliders(const UnitTarget& spot) {
  std::vector<const Collider2D*> own;
  for (const Handle<Collider2D>& collider : spot.Unit().AllColliders()) {
    if (IsOwnCollider(collider, spot.GetNode())) own.push_back(collider.Get());
  }
  return own;
}

// The box round its own colliders on the screen that is narrowest across, so that a thin collider
// that is turned is as thin as it is. A circle is as wide as the box round it.
TurnedBox TouchBoxOf(const UnitTarget& spot, const std::vector<const Collider2D*>& own) {
  std::vector<Vec2> corners;
  const Camera& camera = CameraShowing(spot.GetNode());
  const Affine toWorld = spot.GetNode().LocalToWorld();
  for (const Collider2D* collider : own) {
    for (const Vec2 point : collider->Points()) {
      corners.push_back(camera.WorldToScreenPoint(toWorld * (collider->Offset() + point)));
    }
    if (collider->Points().empty()) {
      const Rect box = collider->Bounds();
      for (const Vec2 corner :
           {box.min, box.max, Vec2{box.min.x, box.max.y}, Vec2{box.max.x, box.min.y}}) {
        corners.push_back(camera.WorldToScreenPoint(corner));
      }
    }
  }
  if (corners.empty()) {
    const Rect area = spot.Area();
    return {.origin = area.min, .low = {}, .high = area.Size()};
  }
  return NarrowestBox(std::move(corners));
}

// Whether a character or a dummy wears or holds it: a finger on the wearer there takes it off.
bool IsCarried(IKivoUnit& unit) {
  const auto* placer = FindBehaviour<IKivoPlacer>(unit);
  IKivoBehaviour* holder = placer ? placer->PlacerHolder() : nullptr;
  return holder && FindBehaviour<IKivoCharacter>(holder->AsUnit());
}

// Whether a finger that lands on the pixel, within the box round its colliders, counts for it:
// beside its colliders it does, as it always has; on them only on the screen, off the HUD, and
// where the game would pick this very node. What the survey has picked up is passed over, so that
// a thing is measured against the location's own layout and not against what an earlier try left
// on it.
bool OpenFor(const UnitTarget& spot, const std::vector<const Collider2D*>& own,
             const Inspector& moves, Vec2 pixel) {
  const Vec2 world = CameraShowing(spot.GetNode()).ScreenToWorldPoint(pixel);
  if (std::ranges::none_of(own, [world](const auto* each) { return each->OverlapPoint(world); }))
    return true;
  if (!ScreenRect().Contains(pixel) || EventSystem::Raycast(pixel)) return false;
  for (const UnitHit& hit : Interaction().PickAt(pixel)) {
    if (hit.key != spot.Unit().UnitIndex() && moves.HasMoved(hit.key)) continue;
    return &hit.value.collider->GetNode() == &spot.GetNode();
  }
  return false;
}

// One node of a unit that has its own collider. A finger touches it where the game picks that
// very node, and not one of its children.
class Spot : public UnitTarget {
 public:
  using UnitTarget::UnitTarget;

  Rect Area() const override {
    std::vector<Handle<Collider2D>> own;
    std::ranges::copy_if(
        Unit().AllColliders(), std::back_inserter(own),
        [this](const auto& collider) { return IsOwnCollider(collider, GetNode()); });
    return ScreenAreaOf(own, GetNode()).value_or(UnitTarget::Area());
  }

  bool IsTouchedAt(Vec2 pixel) const override {
    if (!UnitTarget::IsTouchedAt(pixel)) return false;
    const std::vector<UnitHit> hits = Interaction().PickAt(pixel);
    return !hits.empty() && &hits.front().value.collider->GetNode() == &GetNode();
  }
};

}  // namespace

std::vector<Candidate> Candidates() {
  const Handle<AbsKivoScene> scene = Interaction().CurScene;
  if (!scene) throw ScriptError("no location is shown");
  std::vector<std::pair<float, Candidate>> found;
  std::map<std::string, int> copies;
  for (const auto& [index, unit] : Interaction().AllUnitDict) {
    if (!unit.IsLive() || unit->UnitInScene() != scene.Get()) continue;
    const std::string& content = unit->KivoUnitCfg().unitName;
    const int copy = ++copies[content];
    const std::string label = copy == 1 ? content : fmt::format("{}:{}", content, copy);
    const Node& root = unit->Root();
    std::set<const Node*> listed;
    for (const Handle<Collider2D>& collider : unit->AllColliders()) {
      if (!collider || !collider->IsActiveAndEnabled()) continue;
      Node& node = collider->GetNode();
      if (!listed.insert(&node).second) continue;
      const std::string path =
          node.Path().substr(std::min(root.Path().size() + 1, node.Path().size()));
      found.push_back({collider->Bounds().Centre().x,
                       {path.empty() ? label : fmt::format("{}/{}", label, path), *unit, node}});
    }
  }
  std::ranges::stable_sort(found, {}, &std::pair<float, Candidate>::first);
  std::vector<Candidate> candidates;
  for (auto& [x, candidate] : found) candidates.push_back(std::move(candidate));
  return candidates;
}

namespace {

void Do(const std::string& step, Stage& stage) {
  Vocabulary::Instance().RunStep(Words(step), stage);
}

void TapAt(Stage& stage, Vec2 pixel) {
  const int finger = stage.hand.FreeFinger();
  stage.hand.Press(finger, pixel);
  stage.Wait(kTapSeconds);
  stage.hand.Lift(finger);
}

std::string LocationShown() {
  const Handle<AbsKivoScene> scene = Interaction().CurScene;
  return scene ? scene->KivoSceneCfg().sceneName : "";
}

}  // namespace

Survey::Survey(Stage& stage, const Inspector& moves) : stage_(stage), moves_(moves) {}

void Survey::Run() {
  location_ = LocationShown();
  day_ = IsDay();
  // So that what comes and goes by itself elsewhere is known before the first touch.
  watch_.Learn(stage_, kFirstLookSeconds);
  for (int round = 0; round < kRounds; ++round) {
    bool more = false;
    for (Candidate& candidate : Candidates()) {
      if (!candidate.unit.IsLive() || !candidate.node || !tried_.insert(candidate.name).second)
        continue;
      more = true;
      Spot spot(*candidate.unit, *candidate.node);
      spot.name = candidate.name;
      Try(spot);
    }
    if (!more) break;
  }
}

void Survey::Try(UnitTarget& spot) {
  if (spot.WhyHidden() || !spot.Unit().UnitInScene()) return;
  spot.BringIntoView(stage_, {});
  try {
    spot.PixelToTouch();
  } catch (const ScriptError&) {
    return;  // Covered by another, or out of reach.
  }
  MeasureSize(spot);
  watch_.Learn(stage_, kQuietSeconds);
  const bool answered = AnswersFinger(spot, {}) || AnswersFinger(spot, {0, kDragPixels});
  fmt::print("survey: {}: {}\n", spot.name, answered ? answer_ : "nothing answers");
  if (!answered && AcceptedBecause(spot.name, Leniency::kSilent).empty()) {
    silent.push_back(spot.name);
    // A picture of where it is, named like it.
    std::string picture = "silent " + spot.name;
    std::ranges::replace(picture, '/', ' ');
    stage_.SavePicture(picture);
  }
  // So that what it set off is over before the next is tried.
  watch_.Settle(stage_, kSettleSeconds);
  ComeBack(spot);
}

bool Survey::Answers(const Handle<Node>& own, int frames) {
  for (int frame = 0;; ++frame) {
    answer_ = watch_.Change(stage_, own.Get());
    if (!answer_.empty()) return true;
    if (frame >= frames) return false;
    stage_.Step();
  }
}

bool Survey::AnswersFinger(UnitTarget& spot, Vec2 way) {
  Vec2 pixel;
  try {
    pixel = spot.PixelToTouch();
  } catch (const ScriptError&) {
    return false;
  }
  const Handle<Node> own(spot.Unit().Root());
  const int finger = stage_.hand.FreeFinger();
  stage_.hand.Press(finger, pixel);
  if (way != Vec2{}) stage_.hand.Slide(finger, pixel + way, kDragSeconds);
  const bool answered = Answers(own, FramesIn(kTapSeconds));
  stage_.hand.Lift(finger);
  return answered || Answers(own, FramesIn(kPatienceSeconds));
}

void Survey::MeasureSize(const UnitTarget& spot) {
  // What may answer no finger needs no room for one.
  if (!AcceptedBecause(spot.name, Leniency::kSmall).empty() ||
      !AcceptedBecause(spot.name, Leniency::kSilent).empty())
    return;
  if (!AcceptedBecause(spot.name, Leniency::kSmallWhenCarried).empty() && IsCarried(spot.Unit()))
    return;
  const float scale = PixelsPerSurveyPixel();
  const float least = (kLeastPixels - 0.5f) * scale;
  const std::vector<const Collider2D*> own = OwnColliders(spot);
  const TurnedBox box = TouchBoxOf(spot, own);
  // Across and along, or the other way round where it is steep.
  const Vec2 size =
      (std::abs(box.along.x) >= std::abs(box.along.y) ? box.Size()
                                                      : Vec2{box.Size().y, box.Size().x}) /
      scale;
  if (std::min(box.Size().x, box.Size().y) < least) {
    small.push_back(fmt::format("{} ({:.0f} x {:.0f})", spot.name, size.x, size.y));
    return;
  }
  const float reached = LargestOpenSquare(box, kPitchPixels * scale, least, [&](Vec2 pixel) {
    return OpenFor(spot, own, moves_, pixel);
  });
  if (reached >= least) return;
  small.push_back(fmt::format("{} ({:.0f} x {:.0f}, of which {:.0f} x {:.0f} is in reach)",
                              spot.name, size.x, size.y, reached / scale, reached / scale));
}

void Survey::ComeBack(UnitTarget& spot) {
  if (LocationShown() != location_) ReturnToLocation();
  ClosePanels();
  if (IsDay() != day_) RestoreDaytime(spot);
}

void Survey::ReturnToLocation() {
  Do("wait until panel KivoInteract within 15", stage_);
  if (LocationShown() != location_) {
    Do("tap UIKivoInteract/btn_back", stage_);
    for (int frame = 0; frame < FramesIn(15) && Gui().CurShowPanelID() != UIPanelID::Bigmap &&
                        LocationShown() != location_;
         ++frame)
      stage_.Step();
    if (Gui().CurShowPanelID() == UIPanelID::Bigmap) Do("tap building:" + location_, stage_);
  }
  Do(fmt::format("wait until scene {} within 15", location_), stage_);
  Do("wait until panel KivoInteract within 15", stage_);
}

void Survey::ClosePanels() {
  for (int panels = 0; panels < 4; ++panels) {
    const UIPanelID top = Gui().CurShowPanelID();
    if (top == UIPanelID::KivoInteract) return;
    const std::string name(InfoOf(top).name);
    Node* button = nullptr;
    for (const char* close : kCloseButtons) {
      button = SearchPath(&Gui().GetExistedPanel(top)->GetNode(), close);
      if (button && button->IsActiveInHierarchy()) break;
    }
    if (!button) throw ScriptError(fmt::format("the panel {} has no close button", name));
    // A panel may let taps pass while it comes in, so the finger tries again.
    for (int tries = 0; tries < kCloseTries && Gui().CurShowPanelID() == top; ++tries) {
      Do(fmt::format("wait until touchable {} within 5", button->Path()), stage_);
      Do(fmt::format("tap {}", button->Path()), stage_);
      for (int frame = 0; frame < FramesIn(kPatienceSeconds) && Gui().CurShowPanelID() == top;
           ++frame)
        stage_.Step();
    }
    if (Gui().CurShowPanelID() == top) {
      throw ScriptError(fmt::format("taps on {} leave {} open", button->Path(), name));
    }
  }
  throw ScriptError("the panels do not close");
}

// So that the whole survey sees one time of day.
void Survey::RestoreDaytime(UnitTarget& spot) {
  stage_.Wait(kDusk);
  spot.BringIntoView(stage_, {});
  TapAt(stage_, spot.PixelToTouch());
  for (int frame = 0; frame < FramesIn(kDusk) && IsDay() != day_; ++frame) stage_.Step();
  if (IsDay() != day_) throw ScriptError(spot.name + " turns the day, but not back");
  stage_.Wait(kDusk);
}

}  // namespace kivo
