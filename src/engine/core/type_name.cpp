/*
 * Demangles a type's name, falling back to the raw name when that fails.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace kivo {

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence free.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return readable ? readable.get() : type.name();
}

}  // namespace kivo
