#include "engine/core/handle.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace kivo {

void ThrowEmptyHandle(const std::source_location& where) {
  // The compiler spells the function as "... [with T = kivo::Node]", even for an incomplete T.
  std::string_view type = where.function_name();
  if (const auto start = type.rfind("T = "); start != type.npos) {
    type = type.substr(start + 4, type.size() - start - 5);
  }
  throw std::logic_error("used an empty handle to " + std::string(type));
}

}  // namespace kivo
