#pragma once

namespace kivo {

// Lets templates name the host's components.
void RegisterHostComponents();

}  // namespace kivo
