#pragma once

#include <array>

#include "interaction/kinds/enum_names.h"

namespace kivo {

// Made once while compiling: a routine may ask for a name in every frame.
template <class Enum, int Count>
constexpr auto kEnumNames = []<int... N>(std::integer_sequence<int, N...>) {
  return std::array{EnumName<Enum{N}>()...};
}
(std::make_integer_sequence<int, Count>());

// The name of an enumerator below `Count`, for states that are called like their animations.
template <int Count = 16, class Enum>
constexpr std::string_view NameOf(Enum value) {
  return kEnumNames<Enum, Count>.at(static_cast<std::size_t>(value));
}

}  // namespace kivo
