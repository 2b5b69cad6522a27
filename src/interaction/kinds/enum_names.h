#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace kivo {

// The name of an enumerator as it is spelled in the source; empty for a value without one.
template <auto Value>
constexpr std::string_view EnumName() {
  // GCC and Clang both end the signature with "Value = <qualified name>" or "Value = (<type>)<n>".
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_prefix(text.find("Value = ") + 8);
  text = text.substr(0, text.find_first_of(";]"));
  return text.front() == '(' ? std::string_view() : text.substr(text.rfind(':') + 1);
}

// The enumerator of that name among the values below `Count`.
template <class Enum, int Count = 16>
constexpr std::optional<Enum> EnumByName(std::string_view name) {
  return [name]<int... N>(std::integer_sequence<int, N...>) {
    std::optional<Enum> found;
    (void)((!name.empty() && name == EnumName<Enum{N}>() && (found = Enum{N})) || ...);
    return found;
  }
  (std::make_integer_sequence<int, Count>());
}

}  // namespace kivo
