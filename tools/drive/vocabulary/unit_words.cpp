/*
 * Teaches scripts to name units and to ask how they lie, stack and stand. A name is resolved by
 * ChooseUnit, either directly through TakeUnit or, with a path into the unit's view behind it,
 * through FindUnitTarget. Units are looked up afresh at each check, so a condition that is
 * repeated follows the units as they come and go.
 */
#include <fmt/format.h>

#include "drive/unit_target.h"
#include "drive/vocabulary.h"
#include "engine/scene/node.h"
#include "host/tables/rows.h"
#include "interaction/decorators/behaviour_families.h"

namespace kivo {
namespace {

constexpr float kNearPixels = 20;

// "NAME", "NAME:2" or "NAME:last"; null when there is no such unit.
IKivoUnit* ChooseUnit(std::string_view word) {
  const size_t colon = word.find(':');
  const std::vector<IKivoUnit*> units = UnitsNamed(word.substr(0, colon));
  // Settled before the number is parsed, so a word with another prefix, such as "building:hotel",
  // gives null rather than an error about a number.
  if (units.empty()) return nullptr;
  if (colon == word.npos) return units.front();
  const std::string_view which = word.substr(colon + 1);
  if (which.find('/') != which.npos) return nullptr;  // A path in the unit's view follows.
  if (which == "last") return units.back();
  const float number = ParseNumber(which, "the unit's number");
  // Scripts count from 1: of three units, "NAME:3" is the one at index 2, while 0 and 4 give null.
  return number >= 1 && number <= units.size() ? units[static_cast<size_t>(number) - 1] : nullptr;
}

// The longest start of the name that is a unit's; the rest is a loose path in its view.
std::unique_ptr<Target> FindUnitTarget(const std::string& name, Stage&) {
  // "a/b/c" is tried as "a/b/c", "a/b" and "a". A start that names a unit without the rest of the
  // path in its view does not end the search.
  for (size_t end = name.size(); end != 0 && end != name.npos; end = name.rfind('/', end - 1)) {
    IKivoUnit* unit = ChooseUnit(std::string_view(name).substr(0, end));
    if (!unit) continue;
    // When the whole name is the unit's, end + 1 lies past the end and substr would throw without
    // the min.
    Node* node = SearchPath(&unit->Root(), name.substr(std::min(end + 1, name.size())));
    if (node) return std::make_unique<UnitTarget>(*unit, *node);
  }
  return nullptr;
}

IKivoUnit& TakeUnit(Words& words) {
  const std::string name = words.Take("the unit");
  IKivoUnit* unit = ChooseUnit(name);
  // MissingTarget rather than plain ScriptError, so that "wait until" keeps trying until the unit
  // appears.
  if (!unit) throw MissingTarget(fmt::format("there is no unit {}", name));
  return *unit;
}

// Carrier and unit are compared by index, and the carrier's name goes into the text; no carrier is
// a plain "no", not an error.
Finding IsCarrier(IKivoBehaviour* carrier, const IKivoUnit& wanted, std::string_view verb) {
  if (!carrier) return {false, fmt::format("it {} nothing", verb)};
  const IKivoUnit& unit = carrier->AsUnit();
  return {unit.UnitIndex() == wanted.UnitIndex(),
          fmt::format("it {} {}", verb, unit.KivoUnitCfg().unitName)};
}

Finding HeldBy(Words& words, Stage&) {
  // The first unit is read in a statement of its own, because the order in which a call's
  // arguments are evaluated is not fixed. RestsOn does the same.
  const auto* placer = FindBehaviour<IKivoPlacer>(TakeUnit(words));
  return IsCarrier(placer ? placer->PlacerHolder() : nullptr, TakeUnit(words), "is held by");
}

Finding RestsOn(Words& words, Stage&) {
  const auto* dropper = FindBehaviour<IKivoDropper>(TakeUnit(words));
  return IsCarrier(dropper ? dropper->DropperCatcher() : nullptr, TakeUnit(words), "rests on");
}

Finding InFrontOf(Words& words, Stage&) {
  const int first = TakeUnit(words).RenderOrder().OrderMin;
  const int second = TakeUnit(words).RenderOrder().OrderMin;
  // Equal orders do not count as in front.
  return {first > second, fmt::format("their orders start at {} and {}", first, second)};
}

// In the backdrop's pixels, y down, as content places things.
Finding Stands(Words& words, Stage& stage) {
  const Vec2 at =
      Vec2(TakeTarget(words, stage)->GetNode().Position()) * Vec2(1, -1) * kPixelsPerUnit;
  const Vec2 wanted = words.TakePixels("the place");
  // A straight distance, not one per axis: by default an offset of 12,16 is exactly 20 and holds,
  // while 15,15 is about 21.2 and fails.
  return {glm::distance(at, wanted) <= words.Option("give", kNearPixels),
          fmt::format("it stands at {:.0f},{:.0f}", at.x, at.y)};
}

Finding Count(Words& words, Stage&) {
  // Does not go through TakeUnit, so a unit that is absent counts as 0 instead of throwing.
  const size_t count = UnitsNamed(words.Take("the unit")).size();
  return {count == words.TakeNumber("the count"), fmt::format("there are {}", count)};
}

void Show(Words& words, Stage& stage) { TakeTarget(words, stage)->BringIntoView(stage, {}); }

}  // namespace

void AddUnitWords(Vocabulary& vocabulary) {
  vocabulary.targets.push_back(FindUnitTarget);
  vocabulary.steps.insert({"show", Show});
  vocabulary.conditions.insert({{"held-by", HeldBy},
                                {"rests-on", RestsOn},
                                {"in-front-of", InFrontOf},
                                {"stands", Stands},
                                {"count", Count}});
}

}  // namespace kivo
