/*
 * Names the configuration tables and hands them out as pointers to their common base, AnyTable.
 * Named walks the list that All builds, so a table missing from that list cannot be found by name
 * even though it is a member.
 */
#include "host/tables/tables.h"

namespace kivo {

// The initialisers follow the order of the members in the header, which is the order in which C++
// runs them. Each text is the key that Named compares with, so changing one changes how that table
// is found.
Tables::Tables()
    : p_constant("constant"),
      p_localization("localization"),
      p_localizationAudio("localizationAudio"),
      p_localizationText("localizationText"),
      p_kivoAsset("kivoAsset"),
      p_kivoAudio("kivoAudio"),
      p_kivoBehaviour("kivoBehaviour"),
      p_kivoBResult("kivoBResult"),
      p_kivoClickableBehaviour("kivoClickableBehaviour"),
      p_kivoClothes("kivoClothes"),
      p_kivoCreateBResult("kivoCreateBResult"),
      p_kivoCustomBehaviour("kivoCustomBehaviour"),
      p_kivoDefaultBResult("kivoDefaultBResult"),
      p_kivoDisposeBResult("kivoDisposeBResult"),
      p_kivoDraggerBehaviour("kivoDraggerBehaviour"),
      p_kivoDropperBehaviour("kivoDropperBehaviour"),
      p_kivoDropperCatcherBehaviour("kivoDropperCatcherBehaviour"),
      p_kivoEatableBehaviour("kivoEatableBehaviour"),
      p_kivoGenerateBehaviour("kivoGenerateBehaviour"),
      p_kivoHeadwearOffset("kivoHeadwearOffset"),
      p_kivoHolderBehaviour("kivoHolderBehaviour"),
      p_kivoPlacerBehaviour("kivoPlacerBehaviour"),
      p_kivoRole("kivoRole"),
      p_kivoRollbackBehaviour("kivoRollbackBehaviour"),
      p_kivoScene("kivoScene"),
      p_kivoTriggerArea("kivoTriggerArea"),
      p_kivoUnit("kivoUnit"),
      p_puzzleProp("puzzleProp") {}

Tables::~Tables() = default;

// Builds a new vector on each call, but the pointers lead to the members themselves: they are
// never null and hold only as long as this Tables object lives.
std::vector<AnyTable*> Tables::All() {
  return {&p_constant,
          &p_localization,
          &p_localizationAudio,
          &p_localizationText,
          &p_kivoAsset,
          &p_kivoAudio,
          &p_kivoBehaviour,
          &p_kivoBResult,
          &p_kivoClickableBehaviour,
          &p_kivoClothes,
          &p_kivoCreateBResult,
          &p_kivoCustomBehaviour,
          &p_kivoDefaultBResult,
          &p_kivoDisposeBResult,
          &p_kivoDraggerBehaviour,
          &p_kivoDropperBehaviour,
          &p_kivoDropperCatcherBehaviour,
          &p_kivoEatableBehaviour,
          &p_kivoGenerateBehaviour,
          &p_kivoHeadwearOffset,
          &p_kivoHolderBehaviour,
          &p_kivoPlacerBehaviour,
          &p_kivoRole,
          &p_kivoRollbackBehaviour,
          &p_kivoScene,
          &p_kivoTriggerArea,
          &p_kivoUnit,
          &p_puzzleProp};
}

// Compares in list order and stops at the first match, so "kivoRole" is found at the 23rd entry.
// An unknown or empty name runs through the whole list.
AnyTable* Tables::Named(std::string_view name) {
  for (AnyTable* table : All()) {
    if (table->Name() == name) return table;
  }
  // Callers must test for this before they use the result.
  return nullptr;
}

}  // namespace kivo
