/*
 * Keeps one flat list of kinds, at most one for each pair of family and value, and searches it
 * from front to back. Find returns pointers into that list, so a later Add can leave them
 * dangling; enter all kinds before holding on to a result.
 */
#include "interaction/kinds/kind_registry.h"

#include <algorithm>

namespace kivo {

KindRegistry& KindRegistry::Instance() {
  // Built on first use, so static initialisers elsewhere may enter kinds in whatever order they
  // run.
  static KindRegistry registry;
  return registry;
}

void KindRegistry::Add(const KivoDescriptionAttribute& kind) {
  std::erase_if(kinds_, [&](const KivoDescriptionAttribute& other) {
    return other.family == kind.family && other.value == kind.value;
  });
  kinds_.push_back(kind);
}

const KivoDescriptionAttribute* KindRegistry::Find(EKivoBehaviourType family,
                                                   std::string_view name) const {
  const auto found = std::ranges::find_if(kinds_, [&](const KivoDescriptionAttribute& kind) {
    // The family must match too, since a name such as Normal occurs in several.
    return kind.family == family && kind.name == name;
  });
  return found == kinds_.end() ? nullptr : &*found;
}

const KivoDescriptionAttribute* KindRegistry::Find(EKivoBehaviourType family, int value) const {
  const auto found = std::ranges::find_if(kinds_, [&](const KivoDescriptionAttribute& kind) {
    return kind.family == family && kind.value == value;
  });
  return found == kinds_.end() ? nullptr : &*found;
}

const KivoDescriptionAttribute* KindRegistry::Find(int behaviourId) const {
  // For example, 80201 gives family digit 8, so bit 256 (DropperCatcher), and kind 2 (Balloon).
  return Find(FamilyOf(behaviourId), KindOf(behaviourId));
}

}  // namespace kivo
