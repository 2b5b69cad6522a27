#pragma once

namespace kivo {

// Gives the engine's components the names that templates use. The first template load calls it.
void RegisterEngineComponents();

}  // namespace kivo
