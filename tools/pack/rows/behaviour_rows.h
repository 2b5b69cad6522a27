#pragma once

#include "pack/rows/row_book.h"

namespace kivo {

// The numbers of the two hold areas in rows.
inline constexpr int kPointArea = 0;
inline constexpr int kPolygonArea = 2;

struct BehaviourIds {
  int behaviour = 0;
  int result = 0;
};

// Enters the rows of one behaviour of `unit`, whose character row is `roleId` (0: none).
BehaviourIds AddBehaviourRows(RowBook& book, const Unit& unit, const BehaviourRecipe& behaviour,
                              int roleId);

// The hold areas of a unit's holder, in order of preference.
std::vector<int> HoldAreasOf(const Unit& unit);

}  // namespace kivo
