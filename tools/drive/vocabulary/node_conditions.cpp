/*
 * Conditions on targets and the nodes behind them: whether they are there, shown or touchable,
 * where they stand, and which text, sprite or state they have. Each takes its targets from the
 * words first and the values to compare afterwards, in the order in which the script writes them.
 * Some failures become a false finding and others go on to fail the script, and which ones do
 * differs between conditions.
 */
#include <fmt/format.h>

#include "drive/node_target.h"
#include "drive/vocabulary.h"
#include "engine/animation/animator.h"
#include "engine/animation/armature.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text/text_mesh.h"
#include "engine/scene/node.h"

namespace kivo {
namespace {

constexpr float kNearPixels = 20;

Finding Exists(Words& words, Stage& stage) {
  try {
    return {true, fmt::format("{} is there", TakeTarget(words, stage)->name)};
  } catch (const MissingTarget& missing) {
    return {false, missing.what()};
  }
}

Finding Active(Words& words, Stage& stage) {
  const bool active = TakeTarget(words, stage)->GetNode().IsActiveInHierarchy();
  return {active, active ? "it is active" : "it is inactive"};
}

Finding Visible(Words& words, Stage& stage) {
  const auto target = TakeTarget(words, stage);
  // Looks at hiding first, since a hidden target may still have an area. After that, any overlap
  // with the screen will do, and being covered by something else does not matter.
  if (const auto why = target->WhyHidden()) return {false, "it " + *why};
  const auto area = ShownArea(target->GetNode());
  if (!area) return {false, "it shows nothing"};
  return {area->Overlaps(ScreenRect()),
          fmt::format("it shows around {:.0f},{:.0f}", area->Centre().x, area->Centre().y)};
}

Finding Touchable(Words& words, Stage& stage) {
  // Outside the try, so a target that does not exist fails the script, while one that is hidden,
  // off the screen or covered makes the condition false.
  const auto target = TakeTarget(words, stage);
  try {
    const Vec2 pixel = target->PixelToTouch();
    return {true, fmt::format("it can be touched at {:.0f},{:.0f}", pixel.x, pixel.y)};
  } catch (const ScriptError& error) {
    return {false, error.what()};
  }
}

// Compares where two targets stand: `holds` gets the way from the second to the first.
template <class Holds>
Finding Compare(Words& words, Stage& stage, Holds holds) {
  // Two separate statements, because the first target has to be read from the words before the
  // second.
  const Vec2 a = TakeTarget(words, stage)->Position();
  const Vec2 b = TakeTarget(words, stage)->Position();
  return {holds(a - b),
          fmt::format("they are at {:.0f},{:.0f} and {:.0f},{:.0f}", a.x, a.y, b.x, b.y)};
}

Finding At(Words& words, Stage& stage) {
  return Compare(words, stage, [&](Vec2 way) {
    // Read only now, since these options follow both targets. With the first at (130, 50) and the
    // second at (100, 50) the distance is 30, too far for the default of 20; "by 15,0" leaves 15,
    // which is near enough.
    if (words.Accept("by")) way -= words.TakePixels("the offset");
    return glm::length(way) <= words.Option("give", kNearPixels);
  });
}

template <int X, int Y>
Finding Beyond(Words& words, Stage& stage) {
  // X and Y give the direction in which the first target must lie. For "left-of" with x at 100 and
  // 150, the way is -50 and the product 50, which is more than 0 but not more than "by 50".
  return Compare(words, stage,
                 [&](Vec2 way) { return glm::dot(way, Vec2(X, Y)) > words.Option("by", 0); });
}

Finding Inside(Words& words, Stage& stage) {
  const Node& node = TakeTarget(words, stage)->GetNode();
  // The first target is the inner node, the second the one that should enclose it.
  return {node.IsWithin(TakeTarget(words, stage)->GetNode()), "it is " + node.Path()};
}

Finding Equals(std::string_view actual, Words& words, std::string_view what) {
  return {actual == words.Take(what), fmt::format("{} is \"{}\"", what, actual)};
}

Finding HasText(Words& words, Stage& stage) {
  const Node& node = TakeTarget(words, stage)->GetNode();
  // Canvas text is preferred to a text mesh, and the first found on or below the node is the one
  // compared.
  if (const auto* text = node.GetInChildren<Text>())
    return Equals(text->GetText(), words, "the text");
  if (const auto* label = node.GetInChildren<TextMesh>())
    return Equals(label->Text(), words, "the text");
  throw ScriptError(node.Path() + " has no text");
}

Finding HasSprite(Words& words, Stage& stage) {
  const Node& node = TakeTarget(words, stage)->GetNode();
  const auto* image = node.GetInChildren<Image>();
  const auto* renderer = node.GetInChildren<SpriteRenderer>();
  if (!image && !renderer) throw ScriptError(node.Path() + " shows no sprites");
  const SpriteRef& sprite = image ? image->GetSprite() : renderer->GetSprite();
  // An image or renderer that has no sprite at the moment is compared as an empty name; only a
  // node with neither of them throws.
  return Equals(sprite ? sprite->Name() : "", words, "the sprite");
}

Finding InState(Words& words, Stage& stage) {
  const Node& node = TakeTarget(words, stage)->GetNode();
  const auto* armature = node.GetInChildren<Armature>();
  // An armature on the node itself outranks animators below it. Otherwise an animator is
  // preferred, and an armature further down serves only when there is none.
  const auto* animator = node.Get<Armature>() ? nullptr : node.GetInChildren<Animator>();
  if (!animator && !armature) throw ScriptError(node.Path() + " has no animator or armature");
  Finding finding =
      Equals(animator ? animator->State() : armature->Animation(), words, "the state");
  // An animator has finished once its state has played through, at a normalized time of 1; an
  // armature has when it no longer plays.
  const bool finished = animator ? animator->NormalizedTime() >= 1 : !armature->IsPlaying();
  // Read after the state's name, which Equals has taken by now.
  if (words.Accept("finished") && !finished) return {false, finding.seen + " and still playing"};
  return finding;
}

}  // namespace

void AddNodeConditions(Vocabulary& vocabulary) {
  vocabulary.conditions.insert({{"exists", Exists},
                                {"active", Active},
                                {"visible", Visible},
                                {"touchable", Touchable},
                                {"at", At},
                                {"left-of", Beyond<-1, 0>},
                                {"right-of", Beyond<1, 0>},
                                {"above", Beyond<0, 1>},
                                {"below", Beyond<0, -1>},
                                {"inside", Inside},
                                {"text", HasText},
                                {"sprite", HasSprite},
                                {"state", InState}});
}

}  // namespace kivo
