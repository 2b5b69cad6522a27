/*
 * Turns the fields that describe clips into a ClipSet whose tracks and events run on progress from
 * 0 to 1 instead of seconds. ClipReader first takes over what a clip derives from, then lays the
 * clip's own settings, tracks and events on top. Tracks refer to nodes by index into one list of
 * targets, which the clips share and which reading a value may also mark or extend. Mistakes are
 * reported through Fail on the field concerned.
 */
#include "engine/animation/clips.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace kivo {
namespace {

constexpr float kDefaultLength = 1;

bool IsSetting(std::string_view key) {
  constexpr std::string_view kSettings[] = {"length", "loop", "ease",    "fade",  "events",
                                            "next",   "like", "reverse", "endOf", "startOf"};
  return std::ranges::find(kSettings, key) != std::end(kSettings);
}

// The properties that a key of a node's entry sets.
const std::vector<Property>& PropertiesNamed(const std::string& name, const Fields& where) {
  using enum Property;
  static const std::map<std::string, std::vector<Property>> kNames = {
      {"x", {X}},           {"y", {Y}},
      {"rotate", {Rotate}}, {"scale", {Scale}},
      {"scaleX", {ScaleX}}, {"scaleY", {ScaleY}},
      {"alpha", {Alpha}},   {"color", {Red, Green, Blue}},
      {"active", {Active}}, {"collider", {Collider}},
      {"sprite", {Picture}}};
  const auto found = kNames.find(name);
  if (found == kNames.end()) where.Fail("a clip cannot change \"" + name + "\"");
  return found->second;
}

Curve::Shape ReadShape(const Fields& ease, Curve::Shape fallback) {
  using Kind = Curve::Shape::Kind;
  // A node without an ease takes the clip's, and a clip without one is smooth.
  if (!ease) return fallback;
  const std::string name = ease.AsText();
  if (name == "smooth") return {Kind::Smooth};
  if (name == "step") return {Kind::Step};
  const auto eased = EaseNamed(name);
  if (!eased) ease.Fail("unknown ease \"" + name + "\"");
  return {Kind::Eased, *eased};
}

float ReadTime(const std::string& key, const Fields& where) {
  float time = 0;
  const char* const end = key.data() + key.size();
  // The whole key must be a number, so "0.5s" fails. The negated test also turns away a NaN, which
  // time < 0 would let through.
  if (std::from_chars(key.data(), end, time).ptr != end || !(time >= 0)) {
    where.Fail("\"" + key + "\" is not a time");
  }
  return time;
}

float ProgressAt(float time, float length, const Fields& where) {
  if (time < 0 || time > length) where.Fail("this time lies outside the clip's length");
  // With a length of 2, time 0.5 becomes 0.25. In a clip of no length only time 0 passes the test
  // above.
  return length > 0 ? time / length : 0;
}

// Calls visit(node path, the node's entry, property name, its keys) for everything a clip changes.
template <class Visit>
void ForEachChange(const Fields& clip, Visit visit) {
  for (const auto& [path, node] : clip.Members()) {
    if (IsSetting(path)) continue;
    for (const auto& [name, keys] : node.Members()) {
      if (name != "ease") visit(path, node, name, keys);
    }
  }
}

// The last timed key gives the length: keys at 0 and 0.4 make 0.4 seconds. A list has no times of
// its own, so with no key later than 0 it gets the default. Single values alone leave 0, a still
// pose.
float ImpliedLength(const Fields& clip) {
  float lastKey = 0;
  bool hasList = false;
  ForEachChange(clip, [&](const auto&, const auto&, const auto&, const Fields& keys) {
    hasList |= keys.IsList();
    if (!keys.IsMap()) return;
    for (const auto& [time, value] : keys.Members()) {
      lastKey = std::max(lastKey, ReadTime(time, value));
    }
  });
  return lastKey == 0 && hasList ? kDefaultLength : lastKey;
}

float ReadValue(const Fields& value, Property property, ClipSet::Target& target) {
  // Relies on Alpha, Red, Green and Blue standing side by side in Property.
  target.tinted |= property >= Property::Alpha && property <= Property::Blue;
  target.switchesCollider |= property == Property::Collider;
  switch (property) {
    case Property::Red:
      return value.AsColor().r;
    case Property::Green:
      return value.AsColor().g;
    case Property::Blue:
      return value.AsColor().b;
    case Property::Active:
    case Property::Collider:
      return value.AsBool();
    case Property::Picture:
      target.sprites.push_back(value);
      // The size after the push is the index plus one, so the first name gives 1.
      return target.sprites.size();
    default:
      return value.AsFloat();
  }
}

Curve ReadCurve(const Fields& keys, Property property, ClipSet::Target& target, float length,
                Curve::Shape shape) {
  // Switches and sprite numbers have no values in between, so a given ease is overruled.
  if (property >= Property::Active) shape.kind = Curve::Shape::Kind::Step;
  if (keys.IsMap()) {
    std::vector<Curve::Key> timed;
    for (const auto& [time, value] : keys.Members()) {
      timed.push_back(
          {ProgressAt(ReadTime(time, value), length, value), ReadValue(value, property, target)});
    }
    if (timed.empty()) keys.Fail("no keys");
    return {std::move(timed), shape};
  }
  std::vector<float> values;
  // A single value is read as a list of one and so holds throughout. Spread puts three smooth
  // values at 0, 0.5 and 1, but four steps at 0, 0.25, 0.5 and 0.75.
  for (const Fields& value : keys.IsList() ? keys.Items() : std::vector{keys}) {
    values.push_back(ReadValue(value, property, target));
  }
  if (values.empty()) keys.Fail("no keys");
  return Curve::Spread(values, shape);
}

class ClipReader {
 public:
  explicit ClipReader(const Fields& clips) : source_(clips) {}

  ClipSet ReadAll() {
    for (const auto& [name, fields] : source_.Members()) {
      set_.clips.push_back(Read(fields));
      set_.clips.back().name = name;
    }
    // Runs after the first loop, when the whole set is known, so next may name a later clip. Named
    // is called for its failure alone.
    for (const auto& [name, fields] : source_.Members()) {
      if (fields["next"]) set_.Named(fields["next"]);
    }
    return std::move(set_);
  }

 private:
  Clip Read(const Fields& fields) {
    Clip clip = Inherited(fields);
    // The clip's own length comes first, then the inherited one, then the one its keys imply. A
    // clip derived from one of 2 seconds thus cannot have a key at 3 unless it sets its length.
    // Inherited tracks and events stretch with a new length.
    clip.length = fields["length"].AsFloat(clip.length > 0 ? clip.length : ImpliedLength(fields));
    if (clip.length < 0) fields["length"].Fail("a length cannot be negative");
    clip.loop = fields["loop"].AsBool(clip.loop);
    clip.fade = fields["fade"].AsFloat(clip.fade);
    // Not inherited: without its own next, a derived clip has none.
    clip.next = fields["next"].AsText("");

    const Curve::Shape shape = ReadShape(fields["ease"], {});
    ForEachChange(fields, [&](const std::string& path, const Fields& node, const std::string& name,
                              const Fields& keys) {
      const size_t target = TargetAt(path, node);
      for (const Property property : PropertiesNamed(name, keys)) {
        // Of two tracks for one property, the later holds.
        clip.tracks.push_back({target, property,
                               ReadCurve(keys, property, set_.targets[target], clip.length,
                                         ReadShape(node["ease"], shape))});
      }
    });
    for (const auto& [name, time] : fields["events"].Members()) {
      clip.events.push_back({name, ProgressAt(time.AsFloat(), clip.length, time)});
    }
    // RaiseEvents goes through the events in order and stops at the first not yet due. Events at
    // the same time keep the order they came in.
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::progress);
    return clip;
  }

  // What a clip takes over from the one it is derived from, if any.
  Clip Inherited(const Fields& fields) {
    // The first of these keys that is present decides. Only like and reverse pass on length, loop,
    // fade and events.
    if (fields["like"]) return ReadNamed(fields["like"]);
    if (fields["endOf"]) return Frozen(ReadNamed(fields["endOf"]), &Track::to);
    if (fields["startOf"]) return Frozen(ReadNamed(fields["startOf"]), &Track::from);
    if (!fields["reverse"]) return {};
    Clip clip = ReadNamed(fields["reverse"]);
    // The curve stays as it is and is run through from the other end. An event at 0.25 moves to
    // 0.75.
    for (Track& track : clip.tracks) std::swap(track.from, track.to);
    for (Clip::Event& event : clip.events) event.progress = 1 - event.progress;
    return clip;
  }

  static Clip Frozen(Clip clip, float Track::*moment) {
    // With both ends at one moment, the curve gives the same value throughout.
    for (Track& track : clip.tracks) track.from = track.to = track.*moment;
    return {.tracks = std::move(clip.tracks)};
  }

  Clip ReadNamed(const Fields& name) {
    const Fields fields = source_[name.AsText()];
    if (!fields) name.Fail("no clip \"" + name.AsText() + "\"");
    // The named clip is read anew from the source, so it may stand later than the one that asks. A
    // chain without a circle nests fewer reads than there are clips, so a greater depth proves a
    // circle.
    if (++depth_ > source_.Members().size()) name.Fail("this clip is derived from itself");
    Clip clip = Read(fields);
    --depth_;
    return clip;
  }

  size_t TargetAt(std::string path, const Fields& where) {
    // "./next" names a node that is called like a setting.
    if (path == "." || path.starts_with("./")) path.erase(0, 2);
    // Callers keep an index because it stays right when the list grows, where a reference might
    // not. "arm" and "./arm" share one target.
    const size_t index =
        std::ranges::find(set_.targets, path, &ClipSet::Target::path) - set_.targets.begin();
    if (index == set_.targets.size()) set_.targets.push_back({std::move(path), where});
    return index;
  }

  Fields source_;
  ClipSet set_;
  size_t depth_ = 0;
};

}  // namespace

ClipSet ClipSet::Parse(const Fields& clips) { return ClipReader(clips).ReadAll(); }

const Clip* ClipSet::Find(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

const Clip& ClipSet::Named(const Fields& name) const {
  const Clip* const clip = Find(name.AsText());
  if (!clip) name.Fail("no clip \"" + name.AsText() + "\"");
  return *clip;
}

}  // namespace kivo
