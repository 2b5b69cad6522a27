/*
 * Holds the table of things that the survey lets off, each with its reason, and looks names up in
 * it. AcceptedBecause walks the table in order and lets Names compare whole path segments, so an
 * entry may leave out the front of a path but never part of a segment. The reason doubles as the
 * answer: the survey only tests whether it is empty.
 */
#include "drive/survey_accepted.h"

#include <array>

namespace kivo {
namespace {

struct Accepted {
  // Its last segments are enough; "/*" at its end takes in the nodes below it too.
  std::string_view name;
  // Matched exactly. An entry that is kSilent does not answer a question about kSmall, so
  // Survey::MeasureSize asks for both before it measures; for kSmallWhenCarried it also checks
  // that the thing is carried now.
  Leniency leniency;
  // Must not be empty, since callers take an empty reason to mean that there is no exception.
  std::string_view because;
};

// Said of more than one of them.
constexpr std::string_view kCupPlace =
    "a place for a cup under the spout; the machine answers at its switch";
constexpr std::string_view kArmOnBody =
    "a finger on a character's arm or on its body drags it alike; the arm tells only which hand "
    "takes what is put on it, so the body over the arm takes no touch away";

// Every exception that the survey makes, in one place.
constexpr std::array kAccepted = {
    Accepted{"cathedral/door/off", Leniency::kSilent,
             "the locked main door opens to the key card from the bag; its bubble shows so"},
    Accepted{"cathedral/door_wall/mask", Leniency::kSilent,
             "the wall behind the shut main door, which keeps what is behind the door out of "
             "reach"},
    Accepted{"cathedral/front_table/main/keyhole", Leniency::kSilent,
             "a keyhole answers what is brought to it from the bag"},
    Accepted{"cathedral/statue/triggers/*", Leniency::kSilent,
             "the statue's places take the instruments from the bag"},
    Accepted{"cathedral/statue/plate/main/cat", Leniency::kSilent,
             "the cat emblem answers once the three instruments have opened the statue's plate"},
    Accepted{"cathedral/wooden_case/base/back_door", Leniency::kSilent,
             "a tap on the open lid of the case does nothing"},
    Accepted{"hidden_room/animals/giraffe/touch", Leniency::kSilent,
             "the giraffe's body gives nothing; the presents come out of its hands"},
    Accepted{"hotel/puzzle/painting/niche", Leniency::kSilent,
             "the first tap anywhere on the painting stops its sparkle; after that only its door "
             "and its button answer"},
    Accepted{"lawn/puzzle/lamp_box/base/*", Leniency::kSilent,
             "the lamp box stays shut until the key is brought to it (a tap only keeps its hint "
             "bubble up longer), and stands open and empty once its lamp is taken; a tap on its "
             "open door does nothing"},
    Accepted{"lawn/puzzle/tree_spirit", Leniency::kSilent,
             "the tree spirit sleeps until the lamp is brought to it; its bubble shows what it "
             "wants"},
    Accepted{"lawn/photo_corner/photo_shelf/trigger", Leniency::kSilent,
             "where the prints are put on the shelf"},
    Accepted{"ready_room/games/mole_machine/rats/*", Leniency::kSilent,
             "a rat answers the hammer, and only while it is up"},
    Accepted{"ready_room/games/slot_board/puzzles/*", Leniency::kSilent,
             "the board's places wait for their pieces"},
    Accepted{"ready_room/games/toy_car", Leniency::kSilent,
             "once unlocked, the car is a seat and takes a rider"},
    Accepted{"seashore/cafe/coffee_machine/trigger/1", Leniency::kSilent, kCupPlace},
    Accepted{"seashore/cafe/coffee_machine/trigger/2", Leniency::kSilent, kCupPlace},
    Accepted{"seashore/cafe/coffee_machine/trigger/3", Leniency::kSilent, kCupPlace},
    Accepted{"bodyRoot/body/larm_collider", Leniency::kSmall, kArmOnBody},
    Accepted{"bodyRoot/body/rarm_collider", Leniency::kSmall, kArmOnBody},
    Accepted{"characters/hats/crown/fore", Leniency::kSmallWhenCarried,
             "a finger on the one who wears it, where the crown is, takes the crown off"},
    Accepted{"characters/hats/top_hat/fore", Leniency::kSmallWhenCarried,
             "a finger on the one who wears it, where the hat is, takes the hat off"},
};

// The entry is the whole name or its last segments; with "/*", or a node above it.
bool Names(std::string_view entry, std::string_view name) {
  const bool below = entry.ends_with("/*");
  if (below) entry.remove_suffix(2);
  // Goes on after a hit that fails the test below, because a later one may pass: "a/b" in
  // "xa/b/a/b" is found first at 1, inside a segment, and then at 5, where it counts.
  for (size_t at = name.find(entry); at != name.npos; at = name.find(entry, at + 1)) {
    const size_t end = at + entry.size();
    if ((at == 0 || name[at - 1] == '/') && (end == name.size() || (below && name[end] == '/')))
      return true;
  }
  return false;
}

}  // namespace

std::string_view AcceptedBecause(std::string_view name, Leniency leniency) {
  for (const Accepted& accepted : kAccepted) {
    // The first match wins. The view points at a string literal, so callers may keep it.
    if (accepted.leniency == leniency && Names(accepted.name, name)) return accepted.because;
  }
  return {};
}

}  // namespace kivo
