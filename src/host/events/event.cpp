/*
 * Settles which listeners a dispatch may still reach, and reports a payload that is read as the
 * wrong type.
 */
#include "host/events/event.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/type_name.h"

namespace kivo {

bool CEvent::canBeDisptached(ObjectId target) {
  if (locked_) return false;
  // currentTarget_ is not updated here, so it stays at the owner of the listener that stopped the
  // event.
  if (stopped_) return target == currentTarget_;
  currentTarget_ = target;
  return true;
}

void CEvent::ThrowWrongPayload(const std::type_info& wanted) const {
  throw std::logic_error(fmt::format("event {} carries {}, but a listener reads {}", id_.value,
                                     TypeName(payload_.Type()), TypeName(wanted)));
}

}  // namespace kivo
