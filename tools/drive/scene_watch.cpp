/*
 * Tells what a touch changed from what the game does by itself. Learn notes the look of the nodes
 * below the interaction's root, then steps the game untouched and collects which aspects of each
 * node change, how far it drifts and which pictures it shows. Change compares the present with
 * those first looks, while Settle compares each frame with the one before; both leave it to
 * Counted to forgive what was learnt. Learn must therefore run before either of them, or there is
 * nothing to compare with.
 */
#include "drive/scene_watch.h"

#include <fmt/format.h>

#include <algorithm>

#include "drive/stage.h"
#include "engine/animation/animator.h"
#include "engine/animation/armature.h"
#include "engine/animation/particle_system.h"
#include "engine/audio/audio_clip.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text/text_mesh.h"
#include "engine/scene/node.h"
#include "host/audio/sounds.h"
#include "host/progress/player_manager.h"
#include "host/tables/data_manager.h"
#include "interaction/manager/kivo_interact_manager.h"
#include "ui/panels/gui_module.h"

namespace kivo {
namespace {

constexpr float kStill = 0.005f;  // World units, half a pixel.
constexpr float kSameColour = 0.02f;
// What drifts by itself has moved of its own when it goes this much further.
constexpr float kBeyondDrift = 2;
// Added on top of the scaled drift, so that a node that hardly drifted must still go some way: a
// drift of 0.1 gives a limit of 2 * 0.1 + 0.2 = 0.4 units.
constexpr float kFarDrift = 0.2f;

bool Near(Vec2 a, Vec2 b) { return glm::distance(a, b) <= kStill; }

bool IsTouchSound(const std::string& path) {
  return std::ranges::any_of(kTouchSounds, [&](int id) {
    const auto* row = DataManager::Instance().p_kivoAudio.Dict.Find(id);
    // Either path may be the longer one, so a match at the end counts both ways.
    return row && (path.ends_with(row->audioPath) || row->audioPath.ends_with(path));
  });
}

// Takes the bits of Aspect and names only the first that is set, in this order: 12, picture and
// colour, gives "changes its picture".
std::string_view Describe(unsigned aspects) {
  if (aspects & 1) return "moves";
  if (aspects & 2) return "appears or hides";
  if (aspects & 4) return "changes its picture";
  return "changes its colour";
}

std::string StateOf(const Animator& animator) {
  // The suffix makes holding or releasing an animator a change of picture even when its state
  // stays the same.
  return fmt::format("{}{}", animator.State(), animator.IsEnabled() ? "" : " (held)");
}

// The state of the node's armature or animator, if it has one.
std::optional<std::string> AnimationOf(const Node& node) {
  if (const auto* armature = node.Get<Armature>()) return std::string(armature->Animation());
  if (const auto* animator = node.Get<Animator>()) return StateOf(*animator);
  return {};
}

}  // namespace

void SceneWatch::Learn(Stage& stage, float seconds) {
  // Everything learnt before is dropped except everRestless_, which keeps growing from one
  // learning to the next.
  situation_ = Situation();
  noted_.clear();
  restless_.clear();
  drift_.clear();
  seen_.clear();
  known_.clear();
  GatherAll(noted_);
  for (const Noted& noted : noted_) {
    // The first picture goes in at once, so that each noted node has an entry and the lookup with
    // at() in Change cannot fail.
    seen_[noted.node.Get()].insert(noted.look.picture);
    known_.insert(noted.node.Get());
  }
  breeding_.clear();
  for (int frame = FramesIn(seconds); frame > 0; --frame) {
    stage.Step();
    // From then on newcomers under this parent are passed over, both here and in Change.
    for (const Node* newcomer : Newcomers()) breeding_.insert(newcomer->Parent());
    for (const Noted& noted : noted_) {
      if (!noted.node) continue;
      const Look look = LookOf(*noted.node, noted.driver.Get());
      // Compared with the first look and not with the last frame, so slow changes add up: a move
      // of 0.001 a frame is below the threshold each time, but is noticed once it has come to more
      // than 0.005.
      const unsigned aspects = Differences(noted.look, look);
      restless_[noted.node.Get()] |= aspects;
      if (aspects != 0) everRestless_.insert(noted.node.Get());
      float& drift = drift_[noted.node.Get()];
      // The greatest distance from the start, not the length of the path, so swinging to and fro
      // does not add to it.
      drift = std::max(drift, glm::distance(noted.look.world.origin, look.world.origin));
      seen_[noted.node.Get()].insert(look.picture);
    }
  }
}

std::string SceneWatch::Change(const Stage& stage, const Node* own) {
  // The checks run from the whole to the single node, and the first that finds something gives the
  // answer.
  if (const std::string now = Situation(); now != situation_) {
    return fmt::format("{} becomes {}", situation_, now);
  }
  for (const std::string& sound : stage.Sounds()) {
    if (!IsTouchSound(sound)) return "plays " + sound;
  }
  if (const auto newcomers = Newcomers(); !newcomers.empty()) {
    return newcomers.front()->Path() + " comes to be shown";
  }
  for (const Noted& noted : noted_) {
    if (!noted.node) {
      // Only a loss that could be seen counts, and not under a parent where nodes come by
      // themselves. The parent may be gone as well, so its pointer is compared but not followed.
      if (noted.look.active && noted.look.shows && !breeding_.contains(noted.parent)) {
        return "something shown is gone";
      }
      continue;
    }
    // Passes over a node that stirred in any learning, unless it lies within `own`; there, Counted
    // still weighs what it does.
    if (everRestless_.contains(noted.node.Get()) && !(own && noted.node->IsWithin(*own))) continue;
    const Look look = LookOf(*noted.node, noted.driver.Get());
    unsigned aspects = Counted(noted, noted.look, look);
    // With A and B seen while learning, a return to B is nothing new, but a first C is.
    if (seen_.at(noted.node.Get()).contains(look.picture)) aspects &= ~kPicture;
    if (aspects != 0) return fmt::format("{} {}", noted.node->Path(), Describe(aspects));
  }
  return {};
}

void SceneWatch::Settle(Stage& stage, float seconds) {
  constexpr int kQuietFrames = 15;
  std::vector<Look> last;
  const auto look = [&] {
    std::vector<Look> looks;
    for (const Noted& noted : noted_) {
      // A node that is gone gets a blank look, which keeps the looks at the same indices as
      // noted_.
      looks.push_back(noted.node ? LookOf(*noted.node, noted.driver.Get()) : Look{});
    }
    return looks;
  };
  last = look();
  for (int frame = FramesIn(seconds), quiet = 0; frame > 0 && quiet < kQuietFrames; --frame) {
    stage.Step();
    std::vector<Look> now = look();
    bool still = true;
    for (size_t i = 0; i < noted_.size() && still; ++i) {
      still = !noted_[i].node || Counted(noted_[i], last[i], now[i]) == 0;
    }
    // The quiet frames must follow each other; one change starts the count again.
    quiet = still ? quiet + 1 : 0;
    last = std::move(now);
  }
}

unsigned SceneWatch::Counted(const Noted& noted, const Look& before, const Look& now) const {
  if (!before.active && !now.active) return 0;
  // While the same animation goes on above the node, none of its changes count, colour and picture
  // included. Once that animation changes, they do.
  if (before.drive && before.drive == now.drive) return 0;
  const auto restless = restless_.find(noted.node.Get());
  unsigned aspects = Differences(before, now);
  // The picture bit is left in, because Change judges pictures by seen_. With 5 learnt, motion and
  // picture, only 1 is masked, so a difference of 5 leaves 4.
  if (restless != restless_.end()) aspects &= ~(restless->second & ~kPicture);
  const auto drift = drift_.find(noted.node.Get());
  // Brings back the motion that the mask took away, once the node is beyond its limit.
  if (drift != drift_.end() && glm::distance(before.world.origin, now.world.origin) >
                                   kBeyondDrift * drift->second + kFarDrift)
    aspects |= kMotion;
  return aspects;
}

SceneWatch::Look SceneWatch::LookOf(const Node& node, const Node* driver) {
  Look look{.active = node.IsActiveInHierarchy(),
            .world = node.LocalToWorld(),
            .shows = node.Get<Renderer>() != nullptr};
  if (driver) look.drive = AnimationOf(*driver);
  bool coloured = false;
  for (const auto& component : node.Components()) {
    const Component* part = component.get();
    if (const auto* renderer = dynamic_cast<const Renderer*>(part); renderer && !coloured) {
      look.colour = renderer->GetColor() * renderer->Tint();
      // The colour is that of the first enabled renderer; when none is enabled, that of the last
      // one stays.
      coloured = renderer->IsEnabled();
    }
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(part);
        sprite && sprite->GetSprite()) {
      // The bar ends each component's part, so that "ab" and "c" do not read the same as "a" and
      // "bc".
      look.picture += sprite->GetSprite()->Name() + "|";
    } else if (const auto* image = dynamic_cast<const Image*>(part); image && image->GetSprite()) {
      look.picture += image->GetSprite()->Name() + "|";
    } else if (const auto* animator = dynamic_cast<const Animator*>(part)) {
      look.picture += StateOf(*animator) + "|";
    } else if (const auto* armature = dynamic_cast<const Armature*>(part)) {
      look.picture += fmt::format("{}|", armature->Animation());
    } else if (const auto* text = dynamic_cast<const Text*>(part)) {
      look.picture += text->GetText() + "|";
    } else if (const auto* label = dynamic_cast<const TextMesh*>(part)) {
      look.picture += fmt::format("{}|", label->Text());
    } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(part)) {
      look.picture += particles->IsPlaying() ? "emits|" : "rests|";
    }
  }
  return look;
}

unsigned SceneWatch::Differences(const Look& before, const Look& now) {
  unsigned aspects = 0;
  // The axes are compared along with the origin, so turning and scaling in place count as motion.
  if (!Near(before.world.origin, now.world.origin) || !Near(before.world.x, now.world.x) ||
      !Near(before.world.y, now.world.y))
    aspects |= kMotion;
  if (before.active != now.active) aspects |= kActive;
  if (before.picture != now.picture) aspects |= kPicture;
  const Color& a = before.colour;
  const Color& b = now.colour;
  // The largest difference in a single channel decides; 0.01 in all four at once is still the same
  // colour.
  if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b),
                std::abs(a.a - b.a)}) > kSameColour)
    aspects |= kColour;
  return aspects;
}

void SceneWatch::GatherAll(std::vector<Noted>& all) {
  // Must be filled before Gather runs, which looks up each node in it.
  unitRoots_.clear();
  for (const auto& [index, unit] : Interaction().AllUnitDict) {
    if (unit.IsLive()) unitRoots_.insert(&unit->Root());
  }
  if (Interaction().KivoRoot) Gather(*Interaction().KivoRoot, nullptr, all);
}

void SceneWatch::Gather(Node& node, Node* driver, std::vector<Noted>& all) const {
  if (node.Get<Camera>()) return;  // A swipe moves the view, not the things in it.
  if (unitRoots_.contains(&node)) driver = nullptr;
  all.push_back(
      {node, driver ? Handle<Node>(*driver) : Handle<Node>(), node.Parent(), LookOf(node, driver)});
  // An animation drives what is below its node. The node itself was noted with the driver from
  // above, so its own animation does not excuse its changes.
  Node* below = AnimationOf(node) ? &node : driver;
  for (const auto& child : node.Children()) Gather(*child, below, all);
}

std::vector<const Node*> SceneWatch::Newcomers() const {
  std::vector<const Node*> found;
  if (Interaction().KivoRoot) FindNewcomers(*Interaction().KivoRoot, found);
  return found;
}

void SceneWatch::FindNewcomers(const Node& node, std::vector<const Node*>& found) const {
  if (node.Get<Camera>()) return;  // As Gather passes them over.
  // Nodes that were inactive while learning are in known_ too; when they are turned on, Change
  // reports them as noted nodes and not as newcomers.
  if (node.IsActiveInHierarchy() && node.Get<Renderer>() && !known_.contains(&node) &&
      !breeding_.contains(node.Parent()))
    found.push_back(&node);
  for (const auto& child : node.Children()) FindNewcomers(*child, found);
}

std::string SceneWatch::Situation() const {
  const Handle<AbsKivoScene> scene = Interaction().CurScene;
  return fmt::format("(panel {}, location {}, {})", InfoOf(Gui().CurShowPanelID()).name,
                     scene ? scene->KivoSceneCfg().sceneName : "none", IsDay() ? "day" : "night");
}

}  // namespace kivo
