#pragma once

#include <string_view>

namespace kivo {

// kSmallWhenCarried holds only while a character or a dummy wears or holds the thing.
enum class Leniency { kSilent, kSmall, kSmallWhenCarried };

// Why a thing of the survey may answer no touch, or have a small touch area; empty when it may
// not. `name` is as the survey gives it: a unit's content name, then a path in its view.
std::string_view AcceptedBecause(std::string_view name, Leniency leniency);

}  // namespace kivo
