#pragma once

#include <array>

#include "interaction/kinds/enum_names.h"

namespace kivo {

// The name of an enumerator below `Count`, for states that are called like their animations.
template <int Count = 16, class Enum>
constexpr std::string_view NameOf(Enum value) {
  return [value]<int... N>(std::integer_sequence<int, N...>) {
    return std::array{EnumName<Enum{N}>()...}.at(static_cast<std::size_t>(value));
  }
  (std::make_integer_sequence<int, Count>());
}

}  // namespace kivo
