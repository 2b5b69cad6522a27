#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/resources/fields.h"

namespace kivo {

// What a clip can change about a node. Those from Active on jump rather than glide.
enum class Property {
  X,
  Y,
  Rotate,
  Scale,
  ScaleX,
  ScaleY,
  Alpha,
  Red,
  Green,
  Blue,
  Active,
  Collider,
  Picture,
  Count,
};

// One property of one node over a clip.
struct Track {
  size_t target = 0;  // Into ClipSet::targets.
  Property property = Property::X;
  Curve
      curve;  // Over the times 0 to 1. For a sprite: one more than its index in the target's list.
  // The curve's times at the clip's start and end; they differ in clips derived from another.
  float from = 0;
  float to = 1;
};

struct Clip {
  struct Event {
    std::string name;
    float progress = 0;  // 0 to 1.
  };

  std::string name;
  float length = 0;
  bool loop = false;
  float fade = 0;
  std::string next;
  std::vector<Track> tracks;
  std::vector<Event> events;  // Earliest first.
};

// The clips of one animator or armature, in the format of content/MOTION.md.
struct ClipSet {
  // A node that some clip moves.
  struct Target {
    std::string path;
    Fields where;                 // For messages.
    std::vector<Fields> sprites;  // The names it is given by the clips.
    bool switchesCollider = false;
    bool tinted = false;
  };

  // Throws a FieldError at the first mistake.
  static ClipSet Parse(const Fields& clips);

  // Null when there is no such clip.
  const Clip* Find(std::string_view name) const;
  // The clip that a field names; a FieldError when there is none.
  const Clip& Named(const Fields& name) const;

  std::vector<Clip> clips;
  std::vector<Target> targets;
};

}  // namespace kivo
